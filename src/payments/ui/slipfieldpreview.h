// TqorPodgladPola — a row of slip cells on screen, drawn as the slip prints it.
#pragma once
// A row of slip cells on screen showing a text exactly as a slip field will print it
// (the same drawing as the printed character-cell fields).
#include <QWidget>

class TqorPodgladPola : public QWidget
{
    Q_OBJECT
public:
    TqorPodgladPola(int cells, QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return m_text; }
    int cells() const { return m_cells; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_cells;
    QString m_text;
};
