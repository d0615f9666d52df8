// TeDziennikZetorka — "Dziennik Zetorka": the print journal window.
#pragma once
// The journal window "Dziennik Zetorka": filters, the grid of printed documents, the preview
// pane and the commands on the selected record.
#include "journal/journalview.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class TqorPoleDaty;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDziennikItem;

class TeDziennikZetorka : public QDialog
{
    Q_OBJECT
public:
    explicit TeDziennikZetorka(QWidget *parent = nullptr);
    ~TeDziennikZetorka() override;

    TqorPoleDaty *dOd() const { return m_from; }
    TqorPoleDaty *dDo() const { return m_to; }
    QLineEdit *eTresc() const { return m_title; }
    QLineEdit *eNazwa() const { return m_name; }
    QCheckBox *cbSkracaj() const { return m_shorten; }
    QCheckBox *cbZestaw(ZestawRodzajow z) const { return m_boxes[int(z)]; }
    QTableWidget *Grid() const { return m_grid; }
    QLabel *lPodsumowanie() const { return m_summary; }
    QLabel *lPodglad() const { return m_preview; }
    QPushButton *bWydrukuj() const { return m_reprint; }
    QPushButton *bUsun() const { return m_delete; }
    QPushButton *bZbiorowka() const { return m_collective; }
    QPushButton *bEdytuj() const { return m_edit; }
    QPushButton *bEdytujPrzelew() const { return m_editPayment; }

    // Asks for the file of "Zachowaj do pliku...": (title, filter "name|*.ext|...", initial path) -> path or
    // empty. The save dialog by default; tests stand in their own.
    using FileChooser = std::function<QString(const QString &title, const QString &filter, const QString &initial)>;
    void setFileChooser(FileChooser chooser) { m_choose = std::move(chooser); }
    QPushButton *bZachowaj() const { return m_save; }
    QPushButton *bDrukuj() const { return m_print; }
    QPushButton *bElixir() const { return m_elixir; }
    QPushButton *bVideoTel() const { return m_videotel; }

    void Odswiez();
    // The record of the selected row, or nullptr.
    TDziennikItem *Zaznaczony() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void GridSelectionChange();
    void bWydrukujClick();
    void bUsunClick();
    void bEdytujClick();
    void bEdytujPrzelewClick();
    void bZbiorowkaClick();
    void saveJournal();
    void bZachowajClick();
    FiltrDziennika filter() const;

    TqorPoleDaty *m_from;
    TqorPoleDaty *m_to;
    QLineEdit *m_title;
    QLineEdit *m_name;
    QCheckBox *m_shorten;
    std::array<QCheckBox *, kZestawowRodzajow> m_boxes{};
    QTableWidget *m_grid;
    QLabel *m_summary;
    QLabel *m_preview;
    QPushButton *m_reprint;
    QPushButton *m_delete;
    QPushButton *m_edit;
    QPushButton *m_editPayment;
    QPushButton *m_collective;
    QPushButton *m_print;
    QPushButton *m_save;
    QPushButton *m_elixir;
    QPushButton *m_videotel;
    FileChooser m_choose;
    QList<int> m_shown; // journal index of each grid row
    bool m_loading = true;
};

// The save dialog with a filter of "name|*.ext" pairs; empty when cancelled. With `append`
// an existing file is chosen without the overwrite question (a line is added to it).
QString ChooseSaveFile(QWidget *parent, const QString &title, const QString &filter, const QString &initial,
                       bool append);

// The payment editor that "Edytuj dane przelewu..." (and "Edytuj..." of a payment) opens:
// true when the record was changed. The payments install it; until then the entry editor
// edits payments too.
using EdytorPrzelewu = std::function<bool(TDziennikItem &record, QWidget *parent)>;
void UstawEdytorPrzelewu(EdytorPrzelewu editor);

// Binds the launcher's "Dziennik..." to the journal window.
void BindJournalWindows();
