// TeModulKasa — "Kasa": the cash report with its commands and the quick KP.
#pragma once
// The cash desk: the current cash report (or an archived one) in a grid with its turnover
// and balance, the commands on the report and its records, and the quick KP "Szybka
// wpłata...".
#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDziennikItem;
class tQorList;
class tQorItem;

class TeModulKasa : public QDialog
{
    Q_OBJECT
public:
    explicit TeModulKasa(QWidget *parent = nullptr);
    ~TeModulKasa() override;

    QComboBox *cbRaport() const { return m_reports; }
    QTableWidget *Grid() const { return m_grid; }
    QLabel *lbPozycja() const { return m_position; }
    QComboBox *eSzybkiKlient() const { return m_quickClient; }
    QLineEdit *eSzybkiTytul() const { return m_quickTitle; }
    QLineEdit *eSzybkaKwota() const { return m_quickAmount; }

    // The report shown: the current one, or the archive chosen in the combo.
    tQorList &raport() const;
    bool archiwum() const;
    // The record of the selected row, or nullptr (the sum rows hold none).
    TDziennikItem *Zaznaczony() const;
    int zaznaczonyIndeks() const; // index in the report, -1 for none
    void Odswiez();

    // Asks for the archive to open: (title, folder, filter) -> path, empty when cancelled.
    // The open dialog by default; tests stand in their own.
    using FileChooser = std::function<QString(const QString &title, const QString &folder, const QString &filter)>;
    void setFileChooser(FileChooser chooser) { m_choose = std::move(chooser); }
    // The clock of "Zamknij raport kasowy…" (the archive's name); now by default.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // The commands, as the buttons run them.
    void noweKasowe();
    void saldoOtwarcia();
    void zmienWpis();
    void usunDokument();
    void wydrukujPonownie();
    void drukujRaport();
    void zamknijRaport();
    void otworzArchiwum();
    void szybkieKP();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void reportChosen();
    void selectionChanged();
    void fillQuickClients();
    tQorItem *quickClient() const;
    void loadSettings();
    void saveSettings();
    void updateCommands();

    QComboBox *m_reports;
    QTableWidget *m_grid;
    QLabel *m_position;
    QComboBox *m_quickClient;
    QLineEdit *m_quickTitle;
    QLineEdit *m_quickAmount;
    QList<QPushButton *> m_changing; // commands that change the current report
    QPushButton *m_openingBalance;
    QList<tQorItem *> m_clients;
    QList<int> m_rows;               // report index of each record row
    std::unique_ptr<tQorList> m_archive;
    QString m_archivePath;
    FileChooser m_choose;
    std::function<QDateTime()> m_clock;
};

// Opens the cash desk modally.
void ModulKasa(QWidget *parent = nullptr);
