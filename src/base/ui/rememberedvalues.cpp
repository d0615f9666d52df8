#include "base/ui/rememberedvalues.h"

#include "base/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

RememberedValue Remember(const QString &name, QLineEdit *edit, const QString &defaultText)
{
    return {name, defaultText, [edit] { return edit->text(); }, [edit](const QString &t) { edit->setText(t); }};
}

RememberedValue Remember(const QString &name, QCheckBox *box, bool defaultValue)
{
    return {name, SettingBoolText(defaultValue), [box] { return SettingBoolText(box->isChecked()); },
            [box, defaultValue](const QString &t) { box->setChecked(ParseSettingBool(t, defaultValue)); }};
}

RememberedValue RememberText(const QString &name, QComboBox *combo, const QString &defaultText)
{
    return {name, defaultText, [combo] { return combo->currentText(); },
            [combo](const QString &t) { combo->setEditText(t); }};
}

RememberedValue RememberIndex(const QString &name, QComboBox *combo, int defaultIndex)
{
    return {name, QString::number(defaultIndex), [combo] { return QString::number(combo->currentIndex()); },
            [combo, defaultIndex](const QString &t) {
                if (combo->count() > 0)
                    combo->setCurrentIndex(std::clamp(ParseSettingInt(t, defaultIndex), 0, combo->count() - 1));
            }};
}

RememberedValue RememberChoice(const QString &name, const QList<QRadioButton *> &radios, int defaultIndex)
{
    return {name, QString::number(defaultIndex),
            [radios] {
                for (int i = 0; i < radios.size(); ++i)
                    if (radios.at(i)->isChecked())
                        return QString::number(i);
                return QStringLiteral("-1");
            },
            [radios, defaultIndex](const QString &t) {
                const int i = ParseSettingInt(t, defaultIndex);
                if (QRadioButton *r = radios.value(i >= 0 && i < radios.size() ? i : defaultIndex))
                    r->setChecked(true);
            }};
}

RememberedValue RememberSwitch(const QString &name, QRadioButton *off, QRadioButton *on, bool defaultValue)
{
    return {name, SettingBoolText(defaultValue), [on] { return SettingBoolText(on->isChecked()); },
            [off, on, defaultValue](const QString &t) { (ParseSettingBool(t, defaultValue) ? on : off)->setChecked(true); }};
}

RememberedValues::RememberedValues(const QString &section, QList<RememberedValue> values)
    : m_section(section), m_values(std::move(values))
{
}

void RememberedValues::load() const
{
    for (const RememberedValue &v : m_values)
        v.set(RegReadString(m_section, v.name, v.defaultText));
}

void RememberedValues::store() const
{
    for (const RememberedValue &v : m_values)
        RegWriteString(m_section, v.name, v.get());
}
