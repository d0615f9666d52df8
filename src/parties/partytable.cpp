#include "parties/partytable.h"

#include "base/cp1250.h"
#include "base/qorerror.h"
#include "parties/partyrecord.h"
#include "printing/dprinter.h"
#include "printing/tables.h"
#include "storage/datafile.h"

#include <QFile>
#include <QFileInfo>

namespace {

using Field = QString TDane::*;

struct Column
{
    const char *title;
    Field field;
};

const Column kColumns[] = {
    {"identyfikator", &TDane::id},  {"nazwa", &TDane::Nazwa},     {"imię i nazwisko", &TDane::ImieNazwisko},
    {"firma", &TDane::Firma},       {"adres", &TDane::Adres},     {"kod", &TDane::Kod},
    {"miejscowość", &TDane::Miasto}, {"adres wysyłki", &TDane::AdresWysylki}, {"kod w", &TDane::KodWysylki},
    {"miasto w", &TDane::MiastoWysylki}, {"bank", &TDane::Bank}, {"konto", &TDane::Konto},
    {"NIP", &TDane::NIP},           {"Regon", &TDane::Regon},     {"Pesel", &TDane::PEsel},
    {"Paszport", &TDane::Paszport}, {"Dowód", &TDane::Dowod},     {"email", &TDane::email},
    {"telefon", &TDane::telefon},   {"faks", &TDane::faks},       {"komórka", &TDane::komorka},
};

// A record of the file of parties holds the 25 fields in export order: the 22 of the tab
// text, then the three that the tab text leaves out.
constexpr int kCsvFields = 25;

// Files larger than this are not party lists.
constexpr qint64 kMaxImportBytes = 64LL * 1024 * 1024;

const QChar kQuote = QLatin1Char('"');

// The bytes of the UTF-8 mark read as Windows-1250: a file must never begin with them by
// chance, or its reader would take it for UTF-8.
const QString kMarkAsCp1250 = QStringLiteral("\u010f\u00bb\u017c");

bool needsQuotes(const QString &value, QChar separator)
{
    return value.startsWith(kQuote) || value.startsWith(kMarkAsCp1250) || value.contains(separator) || value.contains(QLatin1Char('\r'))
           || value.contains(QLatin1Char('\n'));
}

QString quoted(const QString &value, QChar separator)
{
    if (!needsQuotes(value, separator))
        return value;
    QString v = value;
    v.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + v + kQuote;
}

QString joinQuoted(const QStringList &values, QChar separator)
{
    QStringList out;
    for (const QString &v : values)
        out << quoted(v, separator);
    return out.join(separator);
}

[[noreturn]] void badLine(const QString &fileName, int line, const QString &why)
{
    StopWith(QStringLiteral("Błędny wiersz %1 pliku %2:\r\n%3\r\nNie zaimportowałem niczego z tego pliku.")
                 .arg(line)
                 .arg(fileName, why));
}

// UTF-8 only with its byte-order mark: without it, bytes of the program's own Windows-1250
// files could pass for UTF-8 ("Ăł" is C3 B3, as is UTF-8 "ó") and come back changed.
QString decodeImport(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return cp1250::decode(bytes);
}

// Reads the records of the text one after another. A record ends at a line end outside
// quotes; `recordLine` is the number of the line the last one began on.
class CsvReader
{
public:
    CsvReader(const QString &text, const QString &fileName) : m_text(text), m_fileName(fileName) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    // The fields of the next record; `blank` when its line holds only white space.
    QStringList next(bool *blank)
    {
        const int start = m_line;
        const QChar sep = separatorOfLine();
        QStringList fields;
        QString field;
        bool anything = false;
        while (true) {
            if (m_pos >= m_text.size() || isLineEnd()) {
                fields << field;
                skipLineEnd();
                break;
            }
            const QChar c = m_text.at(m_pos);
            if (c == kQuote && atFieldStart()) {
                field = quotedField(start);
                anything = true;
                if (m_pos < m_text.size() && !isLineEnd() && m_text.at(m_pos) != sep)
                    badLine(m_fileName, start, QStringLiteral("po cudzysłowie zamykającym pole są jeszcze inne znaki."));
                if (m_pos < m_text.size() && m_text.at(m_pos) == sep) {
                    fields << field;
                    field.clear();
                    ++m_pos;
                    m_fieldStart = m_pos;
                }
                continue;
            }
            if (c == sep) {
                fields << field;
                field.clear();
                ++m_pos;
                m_fieldStart = m_pos;
                continue;
            }
            if (!c.isSpace())
                anything = true;
            field += c;
            ++m_pos;
        }
        *blank = !anything;
        m_recordLine = start;
        return fields;
    }
    int recordLine() const { return m_recordLine; }

private:
    bool isLineEnd() const
    {
        const QChar c = m_text.at(m_pos);
        return c == QLatin1Char('\n') || c == QLatin1Char('\r');
    }
    void skipLineEnd()
    {
        if (m_pos >= m_text.size())
            return;
        if (m_text.at(m_pos) == QLatin1Char('\r') && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == QLatin1Char('\n'))
            ++m_pos;
        ++m_pos;
        ++m_line;
        m_fieldStart = m_pos;
    }
    bool atFieldStart() const { return m_pos == m_fieldStart; }
    // The separator of the record that begins here: semicolons for a record without TAB and
    // with more than 10 of them, otherwise TAB. The record is read as a TAB record would be
    // (a quoted value, which may hold line breaks, opens at its start or after a TAB), so a
    // value of semicolons and a line break that the writer quoted does not make its record
    // look like an old semicolon line.
    QChar separatorOfLine() const
    {
        qsizetype tabs = 0, semicolons = 0;
        bool quoted = false;
        for (qsizetype i = m_pos; i < m_text.size(); ++i) {
            const QChar c = m_text.at(i);
            if (quoted) {
                if (c == kQuote) {
                    if (i + 1 < m_text.size() && m_text.at(i + 1) == kQuote)
                        ++i;
                    else
                        quoted = false;
                }
                continue;
            }
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                break;
            if (c == kQuote && (i == m_pos || m_text.at(i - 1) == QLatin1Char('\t')))
                quoted = true;
            else if (c == QLatin1Char('\t'))
                ++tabs;
            else if (c == QLatin1Char(';'))
                ++semicolons;
        }
        return tabs == 0 && semicolons > 10 ? QLatin1Char(';') : QLatin1Char('\t');
    }
    QString quotedField(int start)
    {
        QString value;
        ++m_pos; // the opening quote
        while (true) {
            if (m_pos >= m_text.size())
                badLine(m_fileName, start, QStringLiteral("cudzysłów otwierający pole nie został zamknięty."));
            const QChar c = m_text.at(m_pos);
            if (c == kQuote) {
                if (m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == kQuote) {
                    value += kQuote;
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                return value;
            }
            if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && !(m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == QLatin1Char('\n'))))
                ++m_line;
            value += c;
            ++m_pos;
        }
    }

    const QString &m_text;
    QString m_fileName;
    qsizetype m_pos = 0;
    qsizetype m_fieldStart = 0;
    int m_line = 1;
    int m_recordLine = 1;
};

QByteArray encodeOrStop(const QString &text, const QString &what)
{
    if (!cp1250::canEncode(text))
        StopWith(QStringLiteral("Nie mogę zapisać pliku: %1 zawiera znak, którego nie da się zapisać w kodzie "
                                "Windows-1250.\r\nPopraw te dane i spróbuj jeszcze raz.")
                     .arg(what));
    return cp1250::encode(text);
}

QString markupCell(QString text)
{
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    // "|" separates the cells of a printed row: it prints as the broken bar.
    text.replace(QLatin1Char('|'), QChar(0x00A6));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    text.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return text;
}

} // namespace

QStringList PartyTableTitles()
{
    QStringList titles;
    for (const Column &c : kColumns)
        titles << QString::fromUtf8(c.title);
    return titles;
}

QStringList PartyTableRow(const TDane &party)
{
    QStringList cells;
    for (const Column &c : kColumns)
        cells << party.*(c.field);
    return cells;
}

void SetPartyFromTableRow(TDane &party, const QStringList &cells)
{
    int i = 0;
    for (const Column &c : kColumns) {
        party.*(c.field) = i < cells.size() ? cells.at(i) : QString();
        ++i;
    }
}

bool IsEmptyTableRow(const QStringList &cells)
{
    for (const QString &c : cells)
        if (!c.isEmpty())
            return false;
    return true;
}

QString PartyCsvRecord(const TDane &party)
{
    return joinQuoted(PartyExportValues(party), QLatin1Char('\t'));
}

QByteArray PartiesCsvBytes(const QList<TDane> &parties)
{
    QByteArray bytes;
    for (const TDane &party : parties)
        bytes += encodeOrStop(PartyCsvRecord(party), QStringLiteral("„%1”").arg(PartyDisplayName(party))) + "\r\n";
    return bytes;
}

QList<TDane> ReadPartiesCsv(const QByteArray &bytes, const QString &fileName)
{
    const QString text = decodeImport(bytes);
    CsvReader reader(text, fileName);
    QList<TDane> parties;
    while (!reader.atEnd()) {
        bool blank = false;
        const QStringList fields = reader.next(&blank);
        if (blank)
            continue;
        for (int i = kCsvFields; i < fields.size(); ++i)
            if (!fields.at(i).trimmed().isEmpty())
                badLine(fileName, reader.recordLine(),
                        QStringLiteral("wiersz ma %1 pól, a dane kontrahenta mają ich najwyżej %2.")
                            .arg(fields.size())
                            .arg(kCsvFields));
        // The values go straight into the fields (a TAB inside a quoted value stays in it);
        // missing ones are empty.
        TDane party;
        SetPartyExportValues(party, fields.mid(0, kCsvFields));
        parties << party;
    }
    return parties;
}

QList<TDane> ReadPartiesCsvFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        StopWith(QStringLiteral("Nie mogę odczytać pliku %1\r\n%2").arg(fileName, file.errorString()));
    if (file.size() > kMaxImportBytes)
        StopWith(QStringLiteral("Plik %1 jest za duży jak na plik z danymi kontrahentów.").arg(fileName));
    const QByteArray bytes = file.read(kMaxImportBytes + 1);
    if (file.error() != QFile::NoError)
        StopWith(QStringLiteral("Nie mogę odczytać pliku %1\r\n%2").arg(fileName, file.errorString()));
    return ReadPartiesCsv(bytes, QFileInfo(fileName).fileName());
}

void WritePartiesCsvFile(const QString &fileName, const QList<TDane> &parties)
{
    WriteFileAtomically(fileName, PartiesCsvBytes(parties));
}

QString PartyGridFileName(PartyGridFormat format)
{
    switch (format) {
    case PartyGridFormat::Text: return QStringLiteral("eksport.txt");
    case PartyGridFormat::Csv: return QStringLiteral("eksport.csv");
    case PartyGridFormat::Word: return QStringLiteral("eksport.doc");
    case PartyGridFormat::Excel: return QStringLiteral("eksport.xls");
    case PartyGridFormat::Html: return QStringLiteral("eksport.htm");
    }
    return QString();
}

QString PartyGridFileFilter(PartyGridFormat format)
{
    switch (format) {
    case PartyGridFormat::Text: return QStringLiteral("Pliki tekstowe (*.txt)");
    case PartyGridFormat::Csv: return QStringLiteral("Pliki CSV (*.csv)");
    case PartyGridFormat::Word: return QStringLiteral("Dokumenty Worda (*.doc)");
    case PartyGridFormat::Excel: return QStringLiteral("Arkusze Excela (*.xls)");
    case PartyGridFormat::Html: return QStringLiteral("Strony HTML (*.htm *.html)");
    }
    return QString();
}

QByteArray PartyGridBytes(PartyGridFormat format, const QStringList &titles, const QList<QStringList> &rows)
{
    QList<QStringList> all{titles};
    all += rows;
    switch (format) {
    case PartyGridFormat::Text:
    case PartyGridFormat::Csv: {
        const QChar sep = format == PartyGridFormat::Text ? QLatin1Char('\t') : QLatin1Char(';');
        QByteArray bytes;
        int n = 0;
        for (const QStringList &row : all) {
            bytes += encodeOrStop(joinQuoted(row, sep), QStringLiteral("wiersz %1 tabeli").arg(n)) + "\r\n";
            ++n;
        }
        return bytes;
    }
    case PartyGridFormat::Word:
    case PartyGridFormat::Excel:
        StopWith(QStringLiteral("Ten program nie zapisuje dokumentów %1.\r\nZapisz tabelę do pliku Html albo CSV: "
                                "otworzysz go w edytorze tekstu i w arkuszu kalkulacyjnym.")
                     .arg(format == PartyGridFormat::Word ? QStringLiteral("Worda") : QStringLiteral("Excela")));
    case PartyGridFormat::Html: {
        QString html = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head><meta charset=\"utf-8\"><title>Dane</title></head>\r\n"
                                      "<body>\r\n<table border=\"1\">\r\n");
        for (int r = 0; r < all.size(); ++r) {
            const QString cell = r == 0 ? QStringLiteral("th") : QStringLiteral("td");
            html += QStringLiteral("<tr>");
            for (const QString &v : all.at(r)) {
                QString text = v.toHtmlEscaped();
                text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
                text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
                text.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
                html += QStringLiteral("<%1>%2</%1>").arg(cell, text);
            }
            html += QStringLiteral("</tr>\r\n");
        }
        html += QStringLiteral("</table>\r\n</body>\r\n</html>\r\n");
        return html.toUtf8();
    }
    }
    return QByteArray();
}

void WritePartyGridFile(const QString &fileName, PartyGridFormat format, const QStringList &titles,
                        const QList<QStringList> &rows)
{
    WriteFileAtomically(fileName, PartyGridBytes(format, titles, rows));
}

DpTable PartyPrintTable(const QStringList &titles, const QList<QStringList> &rows)
{
    DpTable table;
    const QString small = QStringLiteral("<opisfont>");
    QStringList lines;
    QStringList header;
    for (const QString &t : titles)
        header << small + QStringLiteral("<b>") + markupCell(t) + QStringLiteral("</b>");
    lines << header.join(QLatin1Char('|'));
    for (const QStringList &row : rows) {
        if (IsEmptyTableRow(row))
            continue;
        QStringList cells;
        for (const QString &v : row)
            cells << small + markupCell(v);
        lines << cells.join(QLatin1Char('|'));
    }
    table.rows = lines;
    table.title = QStringLiteral("<titlefont><b>Dane</b>");
    table.repeatHeader = true;
    table.paddingH = 5;
    table.paddingV = 3;
    return table;
}

bool DrukujTabeleDanych(const QStringList &titles, const QList<QStringList> &rows)
{
    const DpTable table = PartyPrintTable(titles, rows);
    dpOrientacja = DpOrientacja::Pozioma;
    return dpPrintTable(QStringLiteral("Dane"), table);
}
