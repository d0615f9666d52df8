// The amount and date fields every window uses, typed into as a user types: what they show,
// what they keep, and why they refuse a text.
#include "app/ui/desktopstartup.h"
#include "base/qorerror.h"
#include "rules/dates.h"
#include "rules/ui/valuefields.h"
#include "support/typing.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void retype(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    TypeText(field, text);
}

bool marked(const QWidget *field)
{
    return field->styleSheet().contains(QStringLiteral("yellow"));
}

} // namespace

TEST(DateField, KeepsTheDayTypedAndSaysWhyItRefusesAText)
{
    TqorPoleDaty field(true);
    field.show();
    int changes = 0;
    QObject::connect(&field, &TqorPoleDaty::dataZmieniona, [&] { ++changes; });
    struct Case { const char *typed; QDate day; const char *why; };
    const Case cases[] = {
        {"01.01.2020", QDate(2020, 1, 1), ""},  // never the 12th of the month
        {"25.11.2019", QDate(2019, 11, 25), ""}, // never the last day of the year
        {"5-3-2026", QDate(2026, 3, 5), ""},
        {"31.02.2020", QDate(), "Nie ma takiego dnia"},
        {"jutro", QDate(), "nie jest datą"},
        {"", QDate(), ""},                       // an optional field may stay empty
    };
    for (const Case &c : cases) {
        retype(&field, QString::fromUtf8(c.typed));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.typed)); // the text is never rewritten
        EXPECT_EQ(field.date(), c.day) << c.typed;
        EXPECT_EQ(marked(&field), *c.why != '\0') << c.typed;
        EXPECT_TRUE(field.toolTip().contains(QString::fromUtf8(c.why))) << c.typed;
        if (*c.why)
            EXPECT_THROW(field.sprawdzonaData(QStringLiteral("Termin")), QorError) << c.typed;
        else
            EXPECT_EQ(field.sprawdzonaData(QStringLiteral("Termin")).date(), c.day);
    }
    EXPECT_GE(changes, 3);

    // Up on an empty field starts at today (never 31-12-1899); Up and Down step a day.
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.date(), QDate::currentDate());
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.date(), QDate::currentDate().addDays(1));
    QTest::keyClick(&field, Qt::Key_PageDown);
    EXPECT_EQ(field.date(), QDate::currentDate().addDays(1).addMonths(-1));

    // A required field asks for a date when left empty.
    TqorPoleDaty required;
    EXPECT_THROW(required.sprawdzonaData(QStringLiteral("Data zapłaty")), QorError);
}

TEST(DateField, TheCalendarOpensAtTheFieldsDateOrTodayAndPicksADay)
{
    TqorPoleDaty field(true);
    field.show();
    QTest::keyClick(&field, Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(field.kalendarz(), nullptr);
    EXPECT_EQ(field.kalendarz()->selectedDate(), QDate::currentDate()); // not December 1899
    field.kalendarz()->close();
    QApplication::processEvents();

    retype(&field, QStringLiteral("15-06-2021"));
    field.pokazKalendarz();
    QCalendarWidget *calendar = field.kalendarz();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2021, 6, 15));
    EXPECT_EQ(calendar->yearShown(), 2021);
    EXPECT_EQ(calendar->monthShown(), 6);
    emit calendar->activated(QDate(2021, 6, 20));
    EXPECT_EQ(field.date(), QDate(2021, 6, 20));
    EXPECT_EQ(field.text(), DataTekstem(QorDateTime::fromDate(QDate(2021, 6, 20))));
}

TEST(AmountField, MarksWhatItCannotReadAndKeepsWhatWasTyped)
{
    TqorPoleKwoty field;
    field.show();
    struct Case { const char *typed; qint64 grosze; const char *why; };
    const Case cases[] = {
        {"1 234,56", 123456, ""},
        {"abc12x", -1, "nie jest kwotą"},
        {"1O00,50", -1, "jest w niej: O."},
        {"12,345", -1, "za dużo miejsc po przecinku"},
        {"999 999 999 999 999,99", -1, "jest za duża"},
        {"", 0, ""},
    };
    for (const Case &c : cases) {
        retype(&field, QString::fromUtf8(c.typed));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(marked(&field), c.grosze < 0) << c.typed;
        EXPECT_TRUE(field.toolTip().contains(QString::fromUtf8(c.why))) << c.typed;
        if (c.grosze >= 0) {
            EXPECT_EQ(field.kwota(), Kwota::fromGrosze(c.grosze)) << c.typed;
        } else {
            EXPECT_FALSE(field.kwota().has_value()) << c.typed;
            try {
                field.sprawdzonaKwota(QStringLiteral("Kwota"));
                ADD_FAILURE() << "taken: " << c.typed;
            } catch (const QorError &e) {
                EXPECT_TRUE(e.text().startsWith(QStringLiteral("%Kwota: "))) << e.what();
                EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.why))) << e.what();
            }
        }
    }
}

TEST(QtDialogs, SpeakPolishOnceTheTranslationsAreLoaded)
{
    ASSERT_TRUE(LoadQtTranslations(*qApp)) << "qt6-translations-l10n is not installed";
    QFileDialog dialog(nullptr, QStringLiteral("Zapisz"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (const QLabel *l : dialog.findChildren<QLabel *>())
        texts << l->text();
    for (const QPushButton *b : dialog.findChildren<QPushButton *>())
        texts << b->text();
    const QString all = texts.join(QLatin1Char('|'));
    EXPECT_FALSE(all.contains(QStringLiteral("Look in"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("File name"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Anuluj"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Szukaj w:"))) << all.toStdString();
}
