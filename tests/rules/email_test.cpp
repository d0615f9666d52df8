// The e-mail address check and the weaker check of address-like fields.
#include "rules/email.h"

#include <gtest/gtest.h>

namespace {

TEST(Email, AddressCheck)
{
    struct Case
    {
        const char *adres;
        bool poprawny;
    };
    const Case cases[] = {
        {"a@b.c", true},
        {"  Jan.Kowalski@Firma.PL  ", true}, // spaces around are trimmed, letter case aside
        {"a@b.", false},                     // ends with "."
        {"a @b.c", false},                   // a space inside
        {"a,b@c.d", false},                  // a comma
        {"a@b.c\nBcc:x@y.z", false},         // a line break would start a new header
        {"a@b\tc.d", false},                 // a tab is a space too
        {"a@bc", false},                     // no "."
        {"ab.c", false},                     // no "@"
        {"@.c", false},                      // three characters only
        {"", false},
        {"biuro@example.com", false},        // the excluded domain
        {"biuro@poczta.EXAMPLE.com", false}, // and its subdomains
        {"biuro@myexample.com", true},       // another domain that only ends alike
    };
    for (const Case &c : cases)
        EXPECT_EQ(EmailPoprawny(QString::fromUtf8(c.adres)), c.poprawny) << c.adres;
}

TEST(Email, AddressLikeFields)
{
    EXPECT_TRUE(AdresPodobny("ab@c"));
    EXPECT_FALSE(AdresPodobny("a@c"));
    EXPECT_FALSE(AdresPodobny("ab @c"));
    EXPECT_FALSE(AdresPodobny("ab,@c"));
    EXPECT_FALSE(AdresPodobny("ab\r\n@c"));
}

} // namespace
