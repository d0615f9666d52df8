// TeDPrinter — "Podgląd wydruku": the print preview.
#pragma once
#include "printing/printtarget.h"

#include <QDialog>

class QAction;
class QComboBox;
class QMenu;
class QPrinter;
class QPushButton;
class QScrollArea;

// The preview window: the recorded pages of a preview job, one at a time, with paging, zoom,
// saving (PDF of all pages, SVG or PNG of the shown page) and printing from the preview.
class TeDPrinter : public QDialog
{
    Q_OBJECT
public:
    explicit TeDPrinter(const PreviewPrintTarget &pages, QWidget *parent = nullptr);

    int currentPage() const { return m_current; }   // from 0
    QString pageIndicator() const;
    QString previousCaption() const;
    QString nextCaption() const;
    int zoom() const { return m_zoom; }
    void setZoom(int percent);                       // 10..400
    void nextPage();
    void previousPage();
    QSize pageWidgetSize() const;
    QMenu *optionsMenu() const { return m_menu; }

    void saveAsPdf(const QString &path) const;
    void saveAsSvg(const QString &path) const;
    void saveAsPng(const QString &path) const;
    // Stretches every page over the printer's printable page; true when the job ended normally.
    bool printTo(QPrinter &printer) const;
    // Printed from the preview (the window then closed).
    bool printed() const { return m_printed; }

    static const QStringList &zoomItems();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void checkCurrent() const;
    void scrollBy(int dx, int dy);
    void askAndPrint();
    void saveWithDialog(const QString &defaultName, const QString &filter,
                        void (TeDPrinter::*save)(const QString &) const);

    const PreviewPrintTarget &m_pages;
    int m_current = 0;
    int m_zoom = 100;
    bool m_printed = false;
    QWidget *m_page;
    QScrollArea *m_scroll;
    QPushButton *m_print;
    QPushButton *m_prev;
    QPushButton *m_indicator;
    QPushButton *m_next;
    QComboBox *m_zoomBox;
    QMenu *m_menu;
};
