#include "parties/ui/taxdatawindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/ui/wizard.h"
#include "storage/qoritem.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QCompleter>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The fields in the window's order, with the member each one edits.
struct FieldDef
{
    const char *label;
    QString DaneSkarbowe::*member;
};
const FieldDef kFields[] = {
    {"Imię:", &DaneSkarbowe::imie},
    {"Nazwisko:", &DaneSkarbowe::nazwisko},
    {"Data urodzenia:", &DaneSkarbowe::dataUrodzenia},
    {"Nazwa pełna:", &DaneSkarbowe::nazwaPelna},
    {"Kraj:", &DaneSkarbowe::kraj},
    {"Województwo:", &DaneSkarbowe::wojewodztwo},
    {"Powiat:", &DaneSkarbowe::powiat},
    {"Gmina:", &DaneSkarbowe::gmina},
    {"Ulica:", &DaneSkarbowe::ulica},
    {"Nr domu:", &DaneSkarbowe::nrDomu},
    {"Nr lokalu:", &DaneSkarbowe::nrLokalu},
    {"Kod pocztowy:", &DaneSkarbowe::kod},
    {"Miejscowość:", &DaneSkarbowe::miejscowosc},
    {"Poczta:", &DaneSkarbowe::poczta},
};

QString textOf(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return QString();
}

QComboBox *suggestingCombo(const QStringList &suggestions, const QString &value)
{
    auto *c = new QComboBox;
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(suggestions);
    c->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    c->completer()->setFilterMode(Qt::MatchStartsWith);
    c->setCurrentText(value);
    return c;
}

} // namespace

TeEdycjaDanychSkarbowych::TeEdycjaDanychSkarbowych(const DaneSkarbowe &data, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Edycja danych"));
    auto *root = new QVBoxLayout(this);
    m_person = new QRadioButton(QStringLiteral("podatnik będący osobą fizyczną"));
    m_company = new QRadioButton(QStringLiteral("podatnik nie będący osobą fizyczną"));
    (data.osobaFizyczna ? m_person : m_company)->setChecked(true);
    root->addWidget(m_person);
    root->addWidget(m_company);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const FieldDef &f : kFields) {
        const QString label = QString::fromUtf8(f.label);
        const QString value = data.*(f.member);
        QWidget *w;
        if (f.member == &DaneSkarbowe::wojewodztwo)
            w = suggestingCombo(Wojewodztwa(), value);
        else if (f.member == &DaneSkarbowe::powiat)
            w = suggestingCombo(Powiaty(), value);
        else {
            auto *e = new QLineEdit(value);
            if (f.member == &DaneSkarbowe::dataUrodzenia)
                e->setPlaceholderText(QStringLiteral("rrrr-mm-dd"));
            w = e;
        }
        form->addRow(label, w);
        m_fields << qMakePair(label, w);
        w->installEventFilter(this);
        if (auto *c = qobject_cast<QComboBox *>(w))
            c->lineEdit()->installEventFilter(this);
    }
    root->addLayout(form);
    QDialogButtonBox *buttons =
        OkCancelButtons(this, QStringLiteral("Zastosuj i zamknij"), QStringLiteral("Anuluj"), [this] { bZastosujClick(); });
    // Enter moves between the fields; the buttons are pressed by click, Space or Alt+letter.
    for (QAbstractButton *b : buttons->buttons()) {
        if (auto *push = qobject_cast<QPushButton *>(b)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    root->addWidget(buttons);
    m_person->installEventFilter(this);
    m_company->installEventFilter(this);
    (data.osobaFizyczna ? m_person : m_company)->setFocus();
    m_edits.take();
}

QLineEdit *TeEdycjaDanychSkarbowych::field(const QString &label) const
{
    for (const auto &[l, w] : m_fields)
        if (l == label)
            return qobject_cast<QLineEdit *>(w);
    return nullptr;
}

QComboBox *TeEdycjaDanychSkarbowych::combo(const QString &label) const
{
    for (const auto &[l, w] : m_fields)
        if (l == label)
            return qobject_cast<QComboBox *>(w);
    return nullptr;
}

DaneSkarbowe TeEdycjaDanychSkarbowych::data() const
{
    DaneSkarbowe d;
    d.osobaFizyczna = m_person->isChecked();
    for (int i = 0; i < m_fields.size(); ++i)
        d.*(kFields[i].member) = textOf(m_fields.at(i).second).trimmed();
    return d;
}

void TeEdycjaDanychSkarbowych::bZastosujClick()
{
    const DaneSkarbowe d = data();
    if (!d.dataUrodzenia.isEmpty() && !QDate::fromString(d.dataUrodzenia, QStringLiteral("yyyy-MM-dd")).isValid()) {
        field(QStringLiteral("Data urodzenia:"))->setFocus();
        StopWith(QStringLiteral("Wpisz poprawną datę urodzenia!\r\nData ma postać rrrr-mm-dd, na przykład 1970-05-31."));
    }
    if (BrakWaznychDanychSkarbowych(d)
        && !Ask(QStringLiteral("Nie wprowadziłeś żadnych z ważnych danych. Czy na pewno chcesz kontynuować?")))
        return;
    QDialog::accept();
}

void TeEdycjaDanychSkarbowych::reject()
{
    if (!CloseWithoutEdits(m_edits.changed(), QStringLiteral("?Zastosować zmiany w danych skarbowych?"),
                           [this] { bZastosujClick(); }))
        return;
    Inform(QStringLiteral("*Nic nie zostało zmienione."));
    QDialog::reject();
}

bool TeEdycjaDanychSkarbowych::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            auto *c = qobject_cast<QComboBox *>(watched);
            if (!c)
                c = qobject_cast<QComboBox *>(watched->parent());
            if (c && (c->view()->isVisible() || (c->completer() && c->completer()->popup()->isVisible())))
                return false;
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool EditTaxData(TSkarboweDane *block, const DaneSkarbowe &fromParty, QWidget *parent)
{
    if (!block)
        throw QorError(QStringLiteral("%Błąd wewnętrzny AFK41: Brak elementu."));
    TeEdycjaDanychSkarbowych window(MaDaneSkarbowe(*block) ? DaneSkarboweZBloku(*block) : fromParty, parent);
    if (window.exec() != QDialog::Accepted)
        return false;
    *block = BlokDanychSkarbowych(window.data());
    return true;
}
