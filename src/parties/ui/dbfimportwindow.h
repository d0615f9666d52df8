// TeImportzDbf — "Import bazy z DBF": parties from a dBase table into the users or the contractors.
#pragma once
#include "base/ui/wizard.h"
#include "parties/dbfimport.h"

#include <QList>
#include <QStringList>

#include <memory>

class DbfTable;
class DbfTableModel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableView;
class QTableWidget;
class tQorList;

enum class DbfImportTarget { Users, Contractors };

// Three pages: the file and the target database; the column of every party field with the
// code page and letter case options beside the table itself; the rows to review, edit,
// delete or move. "&Zakończ" asks, appends the rows with content as new parties, tells how
// many, shows the target list and saves the databases.
class TeImportzDbf : public TqorWizard
{
    Q_OBJECT
public:
    explicit TeImportzDbf(DbfImportTarget target = DbfImportTarget::Contractors, QWidget *parent = nullptr);
    ~TeImportzDbf() override;

    QLineEdit *fileEdit() const { return m_file; }
    QRadioButton *usersChoice() const { return m_users; }
    QRadioButton *contractorsChoice() const { return m_contractors; }
    // The mapping list of a field (DbfImportFields order).
    QComboBox *columnList(int field) const { return m_columnLists.at(field); }
    QCheckBox *cp852Option() const { return m_cp852; }
    QCheckBox *mazoviaOption() const { return m_mazovia; }
    QCheckBox *properCaseOption() const { return m_properCase; }
    QTableView *tableView() const { return m_tableView; }
    QTableWidget *preview() const { return m_preview; }
    // How many parties the last import added.
    int importedCount() const { return m_imported; }

    // The preview's commands (also Delete, Ctrl+Up and Ctrl+Down in the grid).
    void deleteSelectedRows();
    void moveCurrentRow(int step);

protected:
    void validatePage(int index) override;
    void pageShown(int index) override;
    void finish() override;

private:
    QWidget *buildFilePage();
    QWidget *buildFieldsPage();
    QWidget *buildPreviewPage();
    void chooseFile();
    void openTable();
    DbfImportOptions options() const;
    void fillPreview();
    void renumber();
    QList<QStringList> previewRows() const;
    tQorList *targetList() const;

    QLineEdit *m_file = nullptr;
    QRadioButton *m_users = nullptr;
    QRadioButton *m_contractors = nullptr;
    QList<QComboBox *> m_columnLists;
    QCheckBox *m_cp852 = nullptr;
    QCheckBox *m_mazovia = nullptr;
    QCheckBox *m_properCase = nullptr;
    QTableView *m_tableView = nullptr;
    QTableWidget *m_preview = nullptr;

    std::unique_ptr<DbfTable> m_table;
    DbfTableModel *m_model = nullptr;
    QList<QStringList> m_rows;
    int m_imported = 0;
};

// Shows the wizard modally; true when the import finished.
bool ImportPartiesFromDbf(QWidget *parent, DbfImportTarget target = DbfImportTarget::Contractors);
