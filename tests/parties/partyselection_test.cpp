// The current user and contractor: reusing them, asking again, defaults, and what deleting
// a party does to them.
#include "base/qorerror.h"
#include "parties/partyedit.h"
#include "parties/partyrecord.h"
#include "partyfixture.h"

namespace {

class PartySelectionTest : public PartyDatabases {};

QString stopText(const std::function<void()> &work)
{
    try {
        work();
    } catch (const QorError &e) {
        return e.text();
    }
    return QString();
}

} // namespace

TEST_F(PartySelectionTest, EmptyListOpensTheListWindowThenFailsUnlessOneWasPicked)
{
    int opened = 0;
    SetPartyListWindow([&](tQorList *list, const QString &title) {
        EXPECT_EQ(list, contractors);
        EXPECT_EQ(title, "Kontrahenci");
        ++opened;
        return false;
    });
    EXPECT_EQ(stopText([] { RequireCurrentContractor(); }), "%Musisz wybrać kontrahenta!");
    EXPECT_EQ(opened, 1);

    // A party added and selected in the list window is the answer.
    SetPartyListWindow([&](tQorList *list, const QString &) {
        SetCurrentContractor(add(list, "NOW", "Nowak", "Radom"));
        return true;
    });
    tQorItem *required = RequireCurrentContractor();
    EXPECT_EQ(required, contractors->ItemAt<tQorItem>(0));
    SetPartyListWindow([](tQorList *, const QString &) { return false; });
    EXPECT_EQ(stopText([] { RequireCurrentUser(); }), "%Musisz wybrać użytkownika!");
}

TEST_F(PartySelectionTest, CurrentPartiesAreReusedOrAskedAgain)
{
    add(contractors, "A", "Alfa", "Gdańsk");
    tQorItem *b = add(contractors, "B", "Beta", "Kraków", true);
    tQorItem *c = add(contractors, "C", "Gamma", "Opole", true);
    tQorItem *u = add(users, "JA", "Ja", "Łódź");

    // No current contractor: the picker opens on the first default party.
    {
        ScriptedMessages script;
        script.expectPick("Wybierz:  Kontrahenci...", 2);
        EXPECT_EQ(RequireCurrentContractor(), c);
        EXPECT_EQ(CurrentContractor(), c);
    }
    // Reused without asking...
    EXPECT_EQ(RequireCurrentContractor(), c);
    // ...unless every request asks again; the picker then opens on the current one.
    SetAlwaysAskContractor(true);
    tQorItem *preselected = nullptr;
    SetPartyPickerWindow([&](tQorList *, tQorItem *pre, const QString &) {
        preselected = pre;
        return b;
    });
    EXPECT_EQ(RequireCurrentContractor(), b);
    EXPECT_EQ(preselected, c);
    // Cancelling stops and keeps the current contractor.
    SetPartyPickerWindow([](tQorList *, tQorItem *, const QString &) { return nullptr; });
    EXPECT_EQ(stopText([] { RequireCurrentContractor(); }), "%Kontrahenci: Nic nie wybrano!");
    EXPECT_EQ(CurrentContractor(), b);

    EXPECT_EQ(DefaultParty(contractors, false), b);
    EXPECT_EQ(PreselectedParty(users), u); // no current user: the first party
    SetCurrentUser(u);
    EXPECT_EQ(RequireCurrentUser(), u);
}

TEST_F(PartySelectionTest, RemovingACurrentPartyClearsIt)
{
    tQorItem *a = add(contractors, "A", "Alfa", "Gdańsk");
    tQorItem *b = add(contractors, "B", "Beta", "Kraków");
    tQorItem *u = add(users, "JA", "Ja", "Łódź");
    SetCurrentContractor(b);
    SetCurrentUser(u);
    RemoveParty(contractors, 0);
    EXPECT_EQ(CurrentContractor(), b);
    RemoveParty(contractors, 0);
    EXPECT_EQ(CurrentContractor(), nullptr);
    // A new party at the same address is not taken for the removed one.
    add(contractors, "C", "Gamma", "Opole");
    EXPECT_EQ(CurrentContractor(), nullptr);
    RemoveParty(users, 0);
    EXPECT_EQ(CurrentUser(), nullptr);
    Q_UNUSED(a);
}

TEST_F(PartySelectionTest, GroupsAndSorting)
{
    tQorItem *a = add(contractors, "A", "żuraw", "Gdańsk");
    tQorItem *b = add(contractors, "B", "Łania", "Kraków");
    tQorItem *c = add(contractors, "C", "lis", "Opole");
    a->Texts[9] = "Klienci hurtowi";
    b->Texts[9] = "dostawcy";
    c->Texts[9] = "Klienci hurtowi";
    QStringList groups{"stare"};
    DistinctGroups(contractors, groups, true);
    EXPECT_EQ(groups, QStringList({"dostawcy", "Klienci hurtowi"}));
    EXPECT_TRUE(PartyInGroup(*a, "hurt"));
    EXPECT_FALSE(PartyInGroup(*b, "hurt"));
    EXPECT_TRUE(PartyInGroup(*b, "- wszystkie"));

    SortParties(contractors, 1); // "Nazwa": Polish order, letter case aside
    QStringList names;
    for (tQorItem *p : PartiesOf(contractors))
        names << p->Party.Nazwa;
    EXPECT_EQ(names, QStringList({"lis", "Łania", "żuraw"}));
}

TEST_F(PartySelectionTest, EditorChecksAndBankNames)
{
    struct Case { const char *nip; bool ok; const char *label; };
    const Case cases[] = {{"", true, ""}, {"123-456-32-18", true, ""}, {"1234563219", false, "BŁĘDNY NIP"},
                          {"12345", false, "BŁĘDNY NIP"}};
    for (const Case &c : cases) {
        const NipWEdycji r = SprawdzNipWEdycji(QString::fromUtf8(c.nip));
        EXPECT_EQ(r.ok, c.ok) << c.nip;
        EXPECT_EQ(r.label, QString::fromUtf8(c.label)) << c.nip;
    }

    // Markers of the bank directory are never a bank name.
    EXPECT_TRUE(JestZnacznikiemBanku("» nie rozpoznany bank"));
    EXPECT_TRUE(JestZnacznikiemBanku("» brak bazy banków"));
    EXPECT_FALSE(JestZnacznikiemBanku("PKO BP"));
    EXPECT_EQ(RozpoznanyBank("12 1020 1026 0000 0102 0000 0000"), ""); // no bank list open here
    EXPECT_FALSE(UwagaOBanku("12 1020 1026 0000 0102 0000 0000").isEmpty());

    TDane d;
    d.Nazwa = "JAN KOWALSKI"; d.email = "JAN@X.PL"; d.Adres = "UL. DŁUGA 5";
    UstawLiteryPoLudzku(d);
    EXPECT_EQ(d.Nazwa, "Jan Kowalski");
    EXPECT_EQ(d.email, "JAN@X.PL");
    EXPECT_EQ(d.Adres, "ul. Długa 5");

    for (int i = 0; i < 105; ++i)
        DodajDoHistoriiGrup(QString("g%1").arg(i));
    DodajDoHistoriiGrup("g100");
    const QStringList history = HistoriaGrup();
    EXPECT_EQ(history.size(), 100);
    EXPECT_EQ(history.first(), "g100");
    EXPECT_EQ(history.at(1), "g104");
}
