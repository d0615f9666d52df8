#include "parties/ui/usercontactgrid.h"

#include "parties/usercontact.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TqorUserData::TqorUserData(QWidget *parent) : QTableWidget(parent)
{
    const QStringList names = UserContactNames();
    m_saved = ReadUserContact();
    setColumnCount(2);
    setRowCount(int(names.size()));
    setHorizontalHeaderLabels({QStringLiteral("Dane"), QStringLiteral("Wartość")});
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    for (int r = 0; r < names.size(); ++r) {
        auto *label = new QTableWidgetItem(names.at(r));
        label->setFlags(Qt::ItemIsEnabled);
        setItem(r, 0, label);
        setItem(r, 1, new QTableWidgetItem(m_saved.value(r)));
    }
    resizeColumnToContents(0);
    setCurrentCell(0, 1);
    // Leaving the grid, also from a cell's editor, writes the values.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != this && !isAncestorOf(now))
            save();
    });
}

TqorUserData::~TqorUserData()
{
    // A value still in a cell's editor counts too.
    if (QWidget *editor = QApplication::focusWidget(); state() == EditingState && editor && isAncestorOf(editor))
        commitData(editor);
    save();
}

QStringList TqorUserData::values() const
{
    QStringList out;
    for (int r = 0; r < rowCount(); ++r)
        out << (item(r, 1) ? item(r, 1)->text() : QString());
    return out;
}

void TqorUserData::save()
{
    const QStringList now = values();
    if (now == m_saved)
        return;
    if (WriteUserContact(now))
        m_saved = now;
}

void TqorUserData::focusOutEvent(QFocusEvent *event)
{
    QTableWidget::focusOutEvent(event);
    if (!isAncestorOf(QApplication::focusWidget()))
        save();
}

TeDaneUzytkownika::TeDaneUzytkownika(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dane użytkownika"));
    auto *root = new QVBoxLayout(this);
    root->addWidget(new QLabel(QStringLiteral("<b>Twoje dane kontaktowe</b> (używane w kontakcie technicznym i przy "
                                              "aktualizacji programu)")));
    m_grid = new TqorUserData;
    root->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *close = new QPushButton(QStringLiteral("Zamknij"));
    close->setAutoDefault(false);
    buttons->addWidget(close);
    root->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(480, 480);
    m_grid->setFocus();
}
