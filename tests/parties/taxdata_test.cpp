// "Dane skarbowe... >": the window's messages, and that its result stays with the party
// through the editor, the data file and a copy.
#include "base/qorerror.h"
#include "parties/taxdata.h"
#include "parties/ui/partyeditor.h"
#include "parties/ui/taxdatawindow.h"
#include "partyfixture.h"
#include "support/modal.h"
#include "support/typing.h"
#include "support/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class TaxDataTest : public PartyDatabases {};

// Types over what the field shows.
void typeInto(QWidget *w, const QString &text)
{
    w->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->selectAll();
    TypeText(w, text);
}

} // namespace

TEST_F(TaxDataTest, WindowAsksWithoutImportantDataAndSaysWhenNothingChanged)
{
    TeEdycjaDanychSkarbowych window{DaneSkarbowe()};
    window.show();
    window.grab().save(QDir::temp().filePath("teedycjadanychskarbowych.png"));
    EXPECT_TRUE(window.findChild<QRadioButton *>() != nullptr);
    EXPECT_FALSE(window.naturalPerson()->isChecked()); // "nie będący osobą fizyczną" by default
    EXPECT_EQ(window.field("Kraj:")->text(), "Polska");
    EXPECT_EQ(window.combo("Województwo:")->count(), 16);
    EXPECT_GT(window.combo("Powiat:")->findText("Zielona Góra"), -1);

    // Enter moves from field to field.
    QLineEdit *imie = window.field("Imię:");
    typeInto(imie, "Jan");
    QTest::keyClick(imie, Qt::Key_Return);
    EXPECT_FALSE(imie->hasFocus());

    {
        ScriptedMessages script;
        script.expect("Nie wprowadziłeś żadnych z ważnych danych. Czy na pewno chcesz kontynuować?", MessageResult::Cancel);
        QTest::mouseClick(ButtonWithText(&window, "Zastosuj i zamknij"), Qt::LeftButton);
    }
    EXPECT_TRUE(window.isVisible());
    typeInto(window.field("Data urodzenia:"), "1970-02-30");
    window.field("Miejscowość:")->setText("Radom");
    {
        ScriptedMessages script;
        script.expect("Wpisz poprawną datę urodzenia!");
        QTest::mouseClick(ButtonWithText(&window, "Zastosuj i zamknij"), Qt::LeftButton);
    }
    EXPECT_TRUE(window.isVisible());
    {
        // Typed data are not dropped without a question; "Nie" drops them.
        ScriptedMessages script;
        script.expect("Zastosować zmiany w danych skarbowych?", MessageResult::No)
            .expect("Nic nie zostało zmienione.");
        QTest::keyClick(&window, Qt::Key_Escape);
    }
    EXPECT_EQ(window.result(), QDialog::Rejected);

    // Without a block there is nothing to edit: the internal error.
    try {
        EditTaxData(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), "%Błąd wewnętrzny AFK41: Brak elementu.");
    }
}

TEST_F(TaxDataTest, EditedDataStayWithThePartyInItsFileAndInACopy)
{
    tQorItem *party = add(contractors, "K", "Kowalski", "Radom");
    TeEdycjaDanych editor(party, party->Party, false);
    editor.show();
    WhenModalOpens([](QWidget *w) {
        auto *window = qobject_cast<TeEdycjaDanychSkarbowych *>(w);
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window->naturalPerson(), Qt::LeftButton);
        typeInto(window->field("Nazwisko:"), "Kowalski");
        typeInto(window->field("Data urodzenia:"), "1970-05-31");
        window->combo("Województwo:")->setCurrentText("mazowieckie");
        typeInto(window->field("Nr lokalu:"), "7|8");
        typeInto(window->field("Miejscowość:"), "Radom");
        QTest::mouseClick(ButtonWithText(window, "Zastosuj i zamknij"), Qt::LeftButton);
    });
    QTest::mouseClick(ButtonWithText(&editor, "Dane skarbowe... >"), Qt::LeftButton);
    EXPECT_TRUE(party->TaxBlock.isEmpty()); // nothing written before the editor's apply
    QTest::mouseClick(ButtonWithText(&editor, "Zastosuj i zamknij"), Qt::LeftButton);
    editor.applyTo(*party);

    DaneSkarbowe expected;
    expected.osobaFizyczna = true;
    expected.nazwisko = "Kowalski";
    expected.dataUrodzenia = "1970-05-31";
    expected.wojewodztwo = "mazowieckie";
    expected.nrLokalu = "7|8";
    expected.miejscowosc = "Radom";
    // Filled from the party before the user typed: its firm and its town as the post office.
    expected.nazwaPelna = "Kowalski";
    expected.poczta = "Radom";
    EXPECT_EQ(DaneSkarboweZBloku(party->TaxBlock), expected);

    // Written with the party (in the block's form with this program's mark) and read back.
    ASSERT_TRUE(contractors->Save());
    EXPECT_TRUE(contractors->ToBytes().contains(tQorItem::ownTaxBlockMark()
                                                + QByteArray(tQorItem::kTaxBlockTail - 15, '\0') + '\x01'));
    tQorGenericLIst reread;
    ASSERT_TRUE(reread.LoadFromFile(contractors->FileName));
    auto *back = reread.ItemAt<tQorItem>(0);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->HasTaxBlock);
    EXPECT_EQ(back->TaxBlock.texts.size(), tQorItem::kLegacyTaxTexts);
    EXPECT_EQ(DaneSkarboweZBloku(back->TaxBlock), expected);

    tQorItem copy;
    copy.CopyFrom(back);
    EXPECT_EQ(DaneSkarboweZBloku(copy.TaxBlock), expected);
    EXPECT_TRUE(copy.SameAs(back));
    copy.TaxBlock = BlokDanychSkarbowych(DaneSkarbowe());
    EXPECT_FALSE(copy.SameAs(back)); // different tax data: not a clone
}

TEST_F(TaxDataTest, APartyWithoutTaxDataStartsFromItsOwnFields)
{
    tQorItem *party = add(contractors, "JK", "Jan Maria Kowalski", "Radom");
    party->Party.Firma.clear();
    party->Party.ImieNazwisko = "Jan Maria Kowalski";
    party->Party.Adres = "ul. Długa 5/3";
    party->Party.Kod = "26-600";
    party->Dates[0] = QorDateTime::fromDate(QDate(1970, 5, 31));
    TeEdycjaDanych editor(party, party->Party, false);
    editor.show();
    // What the editor shows now counts, not what was stored before it opened.
    editor.field(&TDane::Miasto)->setText("Radom Nowy");
    WhenModalOpens([](QWidget *w) {
        auto *window = qobject_cast<TeEdycjaDanychSkarbowych *>(w);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->naturalPerson()->isChecked());
        const struct { const char *label, *value; } shown[] = {
            {"Imię:", "Jan Maria"}, {"Nazwisko:", "Kowalski"}, {"Data urodzenia:", "1970-05-31"},
            {"Ulica:", "Długa"},     {"Nr domu:", "5"},          {"Nr lokalu:", "3"},
            {"Kod pocztowy:", "26-600"}, {"Miejscowość:", "Radom Nowy"}, {"Poczta:", "Radom Nowy"},
            {"Nazwa pełna:", ""},
        };
        for (const auto &f : shown)
            EXPECT_EQ(window->field(QString::fromUtf8(f.label))->text(), QString::fromUtf8(f.value)) << f.label;
        QTest::mouseClick(ButtonWithText(window, "Zastosuj i zamknij"), Qt::LeftButton);
    });
    QTest::mouseClick(ButtonWithText(&editor, "Dane skarbowe... >"), Qt::LeftButton);
    // A party that has tax data keeps them: the window shows the block, not the fields.
    editor.field(&TDane::Miasto)->setText("Kielce");
    WhenModalOpens([](QWidget *w) {
        auto *window = qobject_cast<TeEdycjaDanychSkarbowych *>(w);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->field("Miejscowość:")->text(), "Radom Nowy");
        window->reject();
    });
    {
        ScriptedMessages script;
        script.expect("Nic nie zostało zmienione.");
        QTest::mouseClick(ButtonWithText(&editor, "Dane skarbowe... >"), Qt::LeftButton);
    }
}
