// TqorUserData, TeDaneUzytkownika — "Dane użytkownika": the user's own contact data.
#pragma once
// The grid of the program user's own contact data (usercontact.h): two columns, a title row
// and the 14 labels with their values. The values are read from the registry when the grid
// is created and written back when the focus leaves it and when it is destroyed.
#include <QDialog>
#include <QTableWidget>

class TqorUserData : public QTableWidget
{
    Q_OBJECT
public:
    explicit TqorUserData(QWidget *parent = nullptr);
    ~TqorUserData() override;

    // The values as the grid holds them, in the order of the labels.
    QStringList values() const;
    // Writes the values to the registry (only when something changed since the last write).
    void save();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QStringList m_saved;
};

// "Dane użytkownika": the grid in a small window with "Zamknij".
class TeDaneUzytkownika : public QDialog
{
    Q_OBJECT
public:
    explicit TeDaneUzytkownika(QWidget *parent = nullptr);
    TqorUserData *grid() const { return m_grid; }

private:
    TqorUserData *m_grid;
};
