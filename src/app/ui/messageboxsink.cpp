#include "app/ui/messageboxsink.h"

#include "app/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

QString StripMessageMarks(const QString &text)
{
    if (text.size() <= 1)
        return text;
    qsizetype i = 0;
    while (i < text.size() - 1 && QStringLiteral("!*%").contains(text.at(i)))
        ++i;
    return text.mid(i);
}

MessageResult MessageBoxSink::show(const MessageRequest &r)
{
    const bool question = r.headline.contains(QLatin1Char('?')) || r.caption.contains(QLatin1Char('?'));
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(StripMessageMarks(r.caption));
    if (r.headline.startsWith(QLatin1Char('%')) || r.caption.startsWith(QLatin1Char('%')))
        box.setIcon(QMessageBox::Critical);
    else if (question)
        box.setIcon(QMessageBox::Question);
    else if (r.headline.contains(QLatin1Char('!')) || r.caption.contains(QLatin1Char('!')))
        box.setIcon(QMessageBox::Warning);
    else
        box.setIcon(QMessageBox::Information);
    QString headline = StripMessageMarks(r.headline).toHtmlEscaped();
    QString detail = r.detail.toHtmlEscaped();
    headline.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    detail.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    box.setTextFormat(Qt::RichText);
    box.setText(detail.isEmpty() ? headline : QStringLiteral("<b>%1</b><br>&nbsp;&nbsp;&nbsp;%2").arg(headline, detail));
    QPushButton *ok = box.addButton(question ? QStringLiteral("&Tak") : QStringLiteral("&OK"), QMessageBox::AcceptRole);
    if (question || !r.detail.isEmpty())
        box.addButton(question ? QStringLiteral("&Nie") : QStringLiteral("&Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    QCheckBox *dontShow = nullptr;
    if (r.offerDontShow && !r.dontShowKey.isEmpty()) {
        dontShow = new QCheckBox(QStringLiteral("nie pokazuj więcej takich informacji"));
        box.setCheckBox(dontShow);
    }
    box.exec();
    if (dontShow && dontShow->isChecked())
        RegWriteBool(QStringLiteral("DontShowAgain"), r.dontShowKey, true);
    return box.clickedButton() == ok ? MessageResult::Ok : MessageResult::Cancel;
}
