// TqorWizard — the wizard frame every entry window is built on (tab strip, "Dalej >", "< Wstecz").
#pragma once
#include "base/ui/windowhelpers.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <functional>

class QKeyEvent;
class QLabel;
class QStackedWidget;
class TQorWizardTree;

// A page caption is a short part, "|" and a long part ("<" also separates them): the short
// part is the tab's caption, the long part goes to the information label.
QString PageCaptionShort(const QString &caption);
QString PageCaptionLong(const QString &caption);

// A tab strip bound to one or two page stacks, an information label and step lists:
// setting its index shows the page of the same index everywhere.
class TqorTabSet : public QTabBar
{
    Q_OBJECT
public:
    explicit TqorTabSet(QWidget *parent = nullptr);

    void bindPages(QStackedWidget *pages, QStackedWidget *second = nullptr);
    void bindInfoLabel(QLabel *label);
    void bindStepList(TQorWizardTree *tree);
    // Adds a tab for a page with its "short|long" caption.
    int addPage(const QString &caption);
    QString longCaption(int index) const;

    // The next and previous tab, wrapping around.
    int nextIndex() const;
    int previousIndex() const;

private:
    void sync(int index);

    QPointer<QStackedWidget> m_pages;
    QPointer<QStackedWidget> m_second;
    QPointer<QLabel> m_info;
    QList<QPointer<TQorWizardTree>> m_trees;
    QStringList m_longCaptions;
};

// The flat, owner-drawn variant of the tab strip.
class TqorTabSetFlat : public TqorTabSet
{
    Q_OBJECT
public:
    explicit TqorTabSetFlat(QWidget *parent = nullptr);
};

// A painted list of step titles; the current one bold with "» " in front.
class TQorWizardTree : public QWidget
{
    Q_OBJECT
public:
    explicit TQorWizardTree(QWidget *parent = nullptr);
    void setSteps(const QStringList &steps);
    QStringList steps() const { return m_steps; }
    void setCurrentStep(int index);
    int currentStep() const { return m_current; }
    // The text of a step as drawn.
    QString stepText(int index) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_steps;
    int m_current = 0;
};

// A wizard button bound to a tab strip: next ("&Start >", "&Dalej >", "&Zakończ") or back
// ("Anuluj", "<< &Wstecz!", "<< &Wróć!").
class TqorDalejWsteczButton : public QPushButton
{
    Q_OBJECT
public:
    enum Kind { dwDalej, dwWstecz };

    TqorDalejWsteczButton(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setTabSet(TqorTabSet *tabs) { m_tabs = tabs; }
    TqorTabSet *tabSet() const;
    bool CalaWstecz = false;      // back goes to the first page
    bool AllowFastEnd = true;     // next on the last page finishes, back on the first closes
    int modalResult = QDialog::Accepted;

    // Called before moving on from `current`; a handler that throws QorError stops the move.
    std::function<void(int current, Kind kind, bool &allow)> OnDalej;
    std::function<void(int current, int &next, bool &allow, Kind kind)> OnGetNextTab;
    std::function<void(int newIndex, Kind kind)> OnAfterDalej;
    std::function<void()> OnAfterFastEnd;

    // The caption for a tab index of a strip with `count` tabs.
    static QString captionFor(Kind kind, int index, int count, bool calaWstecz);
    void renewCaption();

    // The click's work (also run by the keyboard).
    void activate();

private:
    Kind m_kind;
    QPointer<TqorTabSet> m_tabs;
};

// The frame of every entry window: a page stack with a step list and an information label,
// "&Start >" / "&Dalej >" / "&Zakończ" and "Anuluj" / "<< &Wstecz!". Leaving a page forward
// validates it (validatePage throws QorError with the user's text; the page stays); Next on
// the last page validates it and calls finish(). Enter in a one-line edit, combo box or check
// box moves to the next control, Enter elsewhere presses Next; Ctrl+Tab and Ctrl+Shift+Tab
// switch pages. The Alt+letter of Next and Back always presses them, whatever a label on the
// page uses the same letter for.
class TqorWizard : public QDialog
{
    Q_OBJECT
public:
    explicit TqorWizard(QWidget *parent = nullptr);

    int addPage(QWidget *page, const QString &caption);
    int currentPage() const;
    int pageCount() const;
    void setCurrentPage(int index);
    QWidget *page(int index) const;

    TqorDalejWsteczButton *nextButton() const { return m_next; }
    TqorDalejWsteczButton *backButton() const { return m_back; }
    TqorTabSet *tabSet() const { return m_tabs; }
    TQorWizardTree *stepList() const { return m_tree; }
    QLabel *infoLabel() const { return m_info; }

protected:
    // Checks the page being left forward; throw QorError to keep it.
    virtual void validatePage(int index) { Q_UNUSED(index); }
    // The action of "&Zakończ" on the last page (after its validation); throw QorError to
    // stay. Accepts the window by default.
    virtual void finish() { accept(); }
    // A page became current.
    virtual void pageShown(int index) { Q_UNUSED(index); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool runChecked(const std::function<void()> &work);
    // The wizard button whose Alt+letter the key is, or nullptr.
    TqorDalejWsteczButton *buttonForMnemonic(const QKeyEvent *key) const;

    TqorTabSet *m_tabs;
    QStackedWidget *m_pages;
    TQorWizardTree *m_tree;
    QLabel *m_info;
    TqorDalejWsteczButton *m_next;
    TqorDalejWsteczButton *m_back;
};

