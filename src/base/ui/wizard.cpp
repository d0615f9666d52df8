#include "base/ui/wizard.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/ui/windowhelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

static qsizetype captionSeparator(const QString &caption)
{
    const qsizetype bar = caption.indexOf(QLatin1Char('|'));
    const qsizetype lt = caption.indexOf(QLatin1Char('<'));
    if (bar < 0)
        return lt;
    if (lt < 0)
        return bar;
    return qMin(bar, lt);
}

QString PageCaptionShort(const QString &caption)
{
    const qsizetype sep = captionSeparator(caption);
    return sep < 0 ? caption : caption.left(sep);
}

QString PageCaptionLong(const QString &caption)
{
    const qsizetype sep = captionSeparator(caption);
    return sep < 0 ? QString() : caption.mid(sep + 1);
}

// ---------------------------------------------------------------- TqorTabSet

TqorTabSet::TqorTabSet(QWidget *parent) : QTabBar(parent)
{
    connect(this, &QTabBar::currentChanged, this, &TqorTabSet::sync);
}

void TqorTabSet::bindPages(QStackedWidget *pages, QStackedWidget *second)
{
    m_pages = pages;
    m_second = second;
    sync(currentIndex());
}

void TqorTabSet::bindInfoLabel(QLabel *label)
{
    m_info = label;
    sync(currentIndex());
}

void TqorTabSet::bindStepList(TQorWizardTree *tree)
{
    m_trees.append(tree);
    QStringList steps;
    for (int i = 0; i < count(); ++i)
        steps << tabText(i);
    tree->setSteps(steps);
    sync(currentIndex());
}

int TqorTabSet::addPage(const QString &caption)
{
    m_longCaptions.append(PageCaptionLong(caption));
    const int index = addTab(PageCaptionShort(caption));
    for (const auto &tree : m_trees)
        if (tree) {
            QStringList steps = tree->steps();
            steps.append(PageCaptionShort(caption));
            tree->setSteps(steps);
        }
    return index;
}

QString TqorTabSet::longCaption(int index) const
{
    return m_longCaptions.value(index);
}

int TqorTabSet::nextIndex() const
{
    return count() == 0 ? -1 : (currentIndex() + 1) % count();
}

int TqorTabSet::previousIndex() const
{
    return count() == 0 ? -1 : (currentIndex() + count() - 1) % count();
}

void TqorTabSet::sync(int index)
{
    if (index < 0)
        return;
    if (m_pages && index < m_pages->count())
        m_pages->setCurrentIndex(index);
    if (m_second && index < m_second->count())
        m_second->setCurrentIndex(index);
    if (m_info)
        m_info->setText(longCaption(index));
    for (const auto &tree : m_trees)
        if (tree)
            tree->setCurrentStep(index);
}

TqorTabSetFlat::TqorTabSetFlat(QWidget *parent) : TqorTabSet(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setStyleSheet(QStringLiteral("QTabBar::tab { border: none; padding: 3px 10px; }"
                                 "QTabBar::tab:selected { font-weight: bold; border-bottom: 2px solid palette(highlight); }"));
}

// ---------------------------------------------------------------- TQorWizardTree

TQorWizardTree::TQorWizardTree(QWidget *parent) : QWidget(parent)
{
    setMinimumWidth(120);
}

void TQorWizardTree::setSteps(const QStringList &steps)
{
    m_steps = steps;
    updateGeometry();
    update();
}

void TQorWizardTree::setCurrentStep(int index)
{
    m_current = index;
    update();
}

QString TQorWizardTree::stepText(int index) const
{
    const QString step = m_steps.value(index).remove(QLatin1Char('&'));
    return index == m_current ? QStringLiteral("» ") + step : step;
}

QSize TQorWizardTree::sizeHint() const
{
    return QSize(140, qMax(60, int(m_steps.size()) * (fontMetrics().height() * 2 + 4)));
}

void TQorWizardTree::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    int y = 4;
    for (int i = 0; i < m_steps.size(); ++i) {
        QFont f = font();
        f.setBold(i == m_current);
        p.setFont(f);
        const QRect bounds(4, y, width() - 8, 1000);
        const QRect used = p.boundingRect(bounds, Qt::TextWordWrap, stepText(i));
        p.drawText(bounds, Qt::TextWordWrap, stepText(i));
        y += used.height() + 4;
    }
}

// ---------------------------------------------------------------- TqorDalejWsteczButton

TqorDalejWsteczButton::TqorDalejWsteczButton(Kind kind, QWidget *parent) : QPushButton(parent), m_kind(kind)
{
    setObjectName(kind == dwDalej ? QStringLiteral("bDalej") : QStringLiteral("bWstecz"));
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TqorDalejWsteczButton::activate);
}

TqorTabSet *TqorDalejWsteczButton::tabSet() const
{
    if (m_tabs)
        return m_tabs;
    // Without a strip of its own the button uses the first one of its window.
    return window() ? window()->findChild<TqorTabSet *>() : nullptr;
}

QString TqorDalejWsteczButton::captionFor(Kind kind, int index, int count, bool calaWstecz)
{
    if (kind == dwDalej) {
        if (index >= count - 1)
            return QStringLiteral("&Zakończ");
        return index == 0 ? QStringLiteral("&Start >") : QStringLiteral("&Dalej >");
    }
    if (index <= 0)
        return QStringLiteral("Anuluj");
    return calaWstecz ? QStringLiteral("<< &Wróć!") : QStringLiteral("<< &Wstecz!");
}

void TqorDalejWsteczButton::renewCaption()
{
    const TqorTabSet *tabs = tabSet();
    if (tabs)
        setText(captionFor(m_kind, tabs->currentIndex(), tabs->count(), CalaWstecz));
}

void TqorDalejWsteczButton::activate()
{
    TqorTabSet *tabs = tabSet();
    if (!tabs)
        return;
    const int current = tabs->currentIndex();
    QPointer<QWidget> win = window();
    try {
        if (m_kind == dwDalej) {
            if (current < tabs->count() - 1) {
                bool allow = true;
                if (OnDalej)
                    OnDalej(current, m_kind, allow);
                int next = current + 1;
                if (allow && OnGetNextTab)
                    OnGetNextTab(current, next, allow, m_kind);
                if (allow && next >= 0 && next < tabs->count())
                    tabs->setCurrentIndex(next);
                if (OnAfterDalej)
                    OnAfterDalej(tabs->currentIndex(), m_kind);
            } else if (AllowFastEnd) {
                if (OnAfterFastEnd)
                    OnAfterFastEnd();
                if (modalResult && win)
                    if (auto *dialog = qobject_cast<QDialog *>(win.data()))
                        dialog->done(modalResult);
            }
        } else {
            if (current > 0) {
                tabs->setCurrentIndex(CalaWstecz ? 0 : current - 1);
                if (OnAfterDalej)
                    OnAfterDalej(tabs->currentIndex(), m_kind);
            } else if (AllowFastEnd && win) {
                win->close();
            }
        }
    } catch (const QorError &e) {
        ShowErrorMessage(e.text());
    }
    if (win)
        for (TqorDalejWsteczButton *b : win->findChildren<TqorDalejWsteczButton *>())
            b->renewCaption();
}

// ---------------------------------------------------------------- TqorWizard

TqorWizard::TqorWizard(QWidget *parent) : QDialog(parent)
{
    m_tabs = new TqorTabSetFlat(this);
    m_tabs->setEnabled(false); // only the buttons move
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_pages = new QStackedWidget(this);
    m_tree = new TQorWizardTree(this);
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("lInfo"));
    m_info->setWordWrap(true);
    m_info->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_tabs->bindPages(m_pages);
    m_tabs->bindInfoLabel(m_info);
    m_tabs->bindStepList(m_tree);

    m_back = new TqorDalejWsteczButton(TqorDalejWsteczButton::dwWstecz, this);
    m_next = new TqorDalejWsteczButton(TqorDalejWsteczButton::dwDalej, this);
    m_next->setTabSet(m_tabs);
    m_back->setTabSet(m_tabs);
    m_next->modalResult = 0; // finish() decides
    m_next->OnDalej = [this](int current, TqorDalejWsteczButton::Kind, bool &) { validatePage(current); };
    m_next->OnAfterFastEnd = [this] {
        validatePage(currentPage());
        finish();
    };
    m_next->OnAfterDalej = [this](int index, TqorDalejWsteczButton::Kind) { pageShown(index); };
    m_back->OnAfterDalej = [this](int index, TqorDalejWsteczButton::Kind) { pageShown(index); };
    // Enter on a control that does not move on by itself (a radio button, a page without
    // fields) presses "&Start >" / "&Dalej >" / "&Zakończ".
    m_next->setDefault(true);

    auto *side = new QVBoxLayout;
    side->addWidget(m_tree, 1);
    auto *body = new QVBoxLayout;
    body->addWidget(m_tabs);
    body->addWidget(m_info);
    body->addWidget(m_pages, 1);
    auto *top = new QHBoxLayout;
    top->addLayout(side);
    top->addLayout(body, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    qApp->installEventFilter(this);
}

int TqorWizard::addPage(QWidget *page, const QString &caption)
{
    m_pages->addWidget(page);
    const int index = m_tabs->addPage(caption);
    m_next->renewCaption();
    m_back->renewCaption();
    if (index == 0)
        m_info->setText(m_tabs->longCaption(0));
    return index;
}

int TqorWizard::currentPage() const
{
    return m_tabs->currentIndex();
}

int TqorWizard::pageCount() const
{
    return m_tabs->count();
}

QWidget *TqorWizard::page(int index) const
{
    return m_pages->widget(index);
}

void TqorWizard::setCurrentPage(int index)
{
    m_tabs->setCurrentIndex(index);
    m_next->renewCaption();
    m_back->renewCaption();
    pageShown(index);
}

bool TqorWizard::runChecked(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const QorError &e) {
        ShowErrorMessage(e.text());
        return false;
    }
}

TqorDalejWsteczButton *TqorWizard::buttonForMnemonic(const QKeyEvent *key) const
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return nullptr;
    for (TqorDalejWsteczButton *b : {m_next, m_back}) {
        if (!b->isVisible() || !b->isEnabled())
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
        if (!mnemonic.isEmpty() && mnemonic[0].key() == Qt::Key(key->key()))
            return b;
    }
    return nullptr;
}

bool TqorWizard::eventFilter(QObject *watched, QEvent *event)
{
    // The wizard's own buttons win their Alt+letter over a field's label on the page: the
    // key never reaches the shortcut map, the button is pressed instead.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (TqorDalejWsteczButton *button = buttonForMnemonic(key)) {
            event->accept();
            if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
                button->setFocus(Qt::ShortcutFocusReason);
                button->activate();
            }
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->window() == this && w != this) {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // The editor of a grid cell is not one of the page's fields: Enter commits the cell.
            const bool cellEditor = w->parentWidget() && qobject_cast<QAbstractItemView *>(w->parentWidget()->parentWidget());
            const bool oneLine = !cellEditor
                                 && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w));
            if (enter && key->modifiers() == Qt::NoModifier && oneLine) {
                if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->view()->isVisible())
                    return false;
                focusNextChild();
                return true;
            }
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
                keyPressEvent(key);
                return true;
            }
            if ((key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Tab)
                && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
                keyPressEvent(key);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TqorWizard::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier
        && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        const int from = currentPage();
        const int to = back ? m_tabs->previousIndex() : m_tabs->nextIndex();
        // Moving forward leaves the page, so it is checked first.
        if (to > from && !runChecked([&] { validatePage(from); }))
            return;
        setCurrentPage(to);
        return;
    }
    QDialog::keyPressEvent(event);
}
