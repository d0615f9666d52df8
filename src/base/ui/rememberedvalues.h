#pragma once
// The values a window remembers between openings, bound to its widgets by one table: each
// row names the registry value (in the window's section of "Software\QOR") and the widget
// that shows it. Reading fills every widget (a missing value gives the row's default);
// writing stores every widget's value.
//
//     const RememberedValues remembered(QStringLiteral("Zetorek\\NowyPrzelew"), {
//         Remember(QStringLiteral("cbDrukujKwote"), cbDrukujKwote, true),
//         RememberChoice(QStringLiteral("Uklad"), {rbSkrocony, rbPelny, rbCzystaKartka}, 0),
//     });
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// One row of the table: the value's name, its default as stored, and how the widget gives
// and takes the stored text.
struct RememberedValue
{
    QString name;
    QString defaultText;
    std::function<QString()> get;
    std::function<void(const QString &)> set;
};

// A one-line field's text.
RememberedValue Remember(const QString &name, QLineEdit *edit, const QString &defaultText = QString());
// A check box ("True"/"False").
RememberedValue Remember(const QString &name, QCheckBox *box, bool defaultValue);
// An editable combo box's text.
RememberedValue RememberText(const QString &name, QComboBox *combo, const QString &defaultText = QString());
// A combo box's entry by its index (an index outside the list gives the nearest entry).
RememberedValue RememberIndex(const QString &name, QComboBox *combo, int defaultIndex);
// One of several radio buttons, by its place in the list.
RememberedValue RememberChoice(const QString &name, const QList<QRadioButton *> &radios, int defaultIndex);
// A pair of radio buttons kept as a boolean: true when `on` is chosen.
RememberedValue RememberSwitch(const QString &name, QRadioButton *off, QRadioButton *on, bool defaultValue);

class RememberedValues
{
public:
    RememberedValues(const QString &section, QList<RememberedValue> values);
    void load() const;
    void store() const;
    const QList<RememberedValue> &values() const { return m_values; }

private:
    QString m_section;
    QList<RememberedValue> m_values;
};
