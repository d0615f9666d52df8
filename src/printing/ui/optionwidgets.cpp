/*
 * Small option widgets and helpers shared by the option dialogs. FontChoice edits a font's family
 * and size with a live sample. OffsetEdit edits a Przesuniecie, held in tenths of a millimetre, as
 * two millimetre fields. MarginEdit gives a millimetre spin box. AddOptionsButtons and
 * TestPageButton add the standard buttons. BoundCheckBox, LoadChecks and StoreChecks tie check
 * boxes to bool members of PrintOptions through pointers to members, so a dialog loads and stores
 * them all in one call.
 */
#include "printing/ui/optionwidgets.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/testpage.h"

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

FontChoice::FontChoice(const QString &caption, const QString &sample, int minSize, int maxSize, QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(caption);
    m_faces = new QFontComboBox;
    m_faces->setEditable(false);
    label->setBuddy(m_faces);
    m_size = new QSpinBox;
    m_size->setRange(minSize, maxSize);
    m_size->setSuffix(QStringLiteral(" pt"));
    m_sample = new QLabel(sample);
    m_sample->setMinimumHeight(40);
    // The filter catches a double-click on the sample.
    m_sample->installEventFilter(this);
    m_sample->setToolTip(QStringLiteral("Kliknij dwukrotnie, aby zobaczyć opis czcionki"));
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(m_faces, 1, 0);
    grid->addWidget(m_size, 1, 1);
    grid->addWidget(m_sample, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    connect(m_faces, &QFontComboBox::currentFontChanged, this, [this] { refresh(); });
    connect(m_size, &QSpinBox::valueChanged, this, [this] { refresh(); });
}

void FontChoice::setChoice(const QFont &font)
{
    // m_font is set before the controls change. Their change signals call refresh(), which builds
    // on m_font and so keeps the font's other attributes. The final refresh() covers the case
    // where neither control changed and no signal fired.
    m_font = font;
    m_faces->setCurrentFont(font);
    m_size->setValue(font.pointSize());
    refresh();
}

QFont FontChoice::choice(const QFont &base) const
{
    // Only the family and point size come from the controls; everything else is kept from base.
    QFont f = base;
    f.setFamily(m_faces->currentFont().family());
    f.setPointSize(m_size->value());
    return f;
}

void FontChoice::setItalic(bool italic)
{
    // Italic has no control here, so it is kept in m_font and survives each refresh().
    m_font.setItalic(italic);
    refresh();
}

void FontChoice::refresh()
{
    m_font = choice(m_font);
    m_sample->setFont(m_font);
    // changed() is emitted on every refresh, including those caused by setChoice().
    emit changed();
}

bool FontChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_sample && event->type() == QEvent::MouseButtonDblClick) {
        Inform(QStringLiteral("*") + FontDescription(m_font));
        // Returning true consumes the double-click.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString FontDescription(const QFont &font)
{
    // For example, this gives "Sans 10 pogrubiony kursywa (ąćęłńóśźż)". The size is -1 for a font
    // set by pixel size.
    QString text = QStringLiteral("%1 %2").arg(font.family()).arg(font.pointSize());
    if (font.bold())
        text += QStringLiteral(" pogrubiony");
    if (font.italic())
        text += QStringLiteral(" kursywa");
    return text + QStringLiteral(" (ąćęłńóśźż)");
}

namespace {

QDoubleSpinBox *offsetSpin(const QString &suffix)
{
    auto *spin = new QDoubleSpinBox;
    spin->setDecimals(1);
    spin->setSingleStep(0.1);
    // The fields take one decimal with a 0.1 mm step, in a range symmetric around zero. The Polish
    // locale shows a decimal comma.
    spin->setRange(-kNajwiekszePrzesuniecieMm, kNajwiekszePrzesuniecieMm);
    spin->setSuffix(suffix);
    spin->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    return spin;
}

} // namespace

OffsetEdit::OffsetEdit(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_x = offsetSpin(QStringLiteral(" mm w prawo"));
    m_y = offsetSpin(QStringLiteral(" mm w dół"));
    row->addWidget(m_x);
    row->addWidget(m_y);
    // Focus given to the widget goes to the horizontal field.
    setFocusProxy(m_x);
}

void OffsetEdit::setOffset(Przesuniecie tenths)
{
    // The stored tenths are shown as millimetres, and offset() converts them back.
    m_x->setValue(DziesiateNaMilimetry(tenths.x));
    m_y->setValue(DziesiateNaMilimetry(tenths.y));
}

Przesuniecie OffsetEdit::offset() const
{
    return {MilimetryNaDziesiate(m_x->value()), MilimetryNaDziesiate(m_y->value())};
}

QSpinBox *MarginEdit(const QString &prefix, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    // Margins go from 0 to 200 mm.
    spin->setRange(0, 200);
    spin->setPrefix(prefix);
    spin->setSuffix(QStringLiteral(" mm"));
    return spin;
}

QPushButton *AddOptionsButtons(QWidget *dialog, QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Anuluj"));
    auto *ok = new QPushButton(QStringLiteral("Ustaw opcje!"));
    ok->setDefault(true);
    row->addWidget(cancel);
    row->addWidget(ok);
    layout->addLayout(row);
    // The buttons close the dialog only when the widget is a QDialog. Otherwise the caller must
    // connect the returned "Ustaw opcje!" button itself.
    if (auto *d = qobject_cast<QDialog *>(dialog)) {
        QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
        QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    }
    return ok;
}

QPushButton *TestPageButton(QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("Wydrukuj arkusz testowy drukarki"), parent);
    // The button is the connection's context, so the handler goes away with the button. A QorError
    // from the test page is split into a headline and detail and shown in a message dialog.
    QObject::connect(button, &QPushButton::clicked, button, [] {
        try {
            ArkuszTestowy();
        } catch (const QorError &e) {
            MessageRequest r;
            SplitMessage(e.text(), &r.headline, &r.detail);
            ShowMessageDialog(r);
        }
    });
    return button;
}

QCheckBox *BoundCheckBox(QList<BoundCheck> &list, QVBoxLayout *layout, bool PrintOptions::*field, const char *key,
                         const QString &caption)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(key));
    layout->addWidget(box);
    // The box is registered with its member, so LoadChecks and StoreChecks handle it with all the
    // others in the list.
    list.append({field, box});
    return box;
}

void LoadChecks(const QList<BoundCheck> &list, const PrintOptions &options)
{
    for (const BoundCheck &b : list)
        b.box->setChecked(options.*b.field);
}

void StoreChecks(const QList<BoundCheck> &list, PrintOptions &options)
{
    for (const BoundCheck &b : list)
        options.*b.field = b.box->isChecked();
}

QLabel *OptionNote(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}
