// The QR symbol is read back by a real decoder (zbarimg) from what was produced: the image
// the command line writes, and a PDF page with the symbol at its smallest paper size (18 mm)
// rendered by pdftoppm. The decoded text must equal the code text, Polish letters included.
#include "printing/qrsymbol.h"
#include "rules/paymentqr.h"
#include "support/clirun.h"
#include "support/pdfreadback.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What zbarimg reads from the image file (its raw text, without the final line break).
QString Decode(const QString &imagePath)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), imagePath});
    if (!zbar.waitForFinished(30000))
        return QStringLiteral("<zbarimg did not end>");
    QString text = QString::fromUtf8(zbar.readAllStandardOutput());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QString CodeText()
{
    PlatnoscQr p;
    p.nip = QStringLiteral("525-300-06-65");
    p.konto = QStringLiteral("69 1010 0071 2222 5253 0006 6500");
    p.kwota = Kwota::fromGrosze(123456);
    p.nazwa = QStringLiteral("Zakład Usług Łódź");
    p.tytul = QStringLiteral("Zapłata za fakturę 12/2026");
    return TekstKoduQr(p).tekst;
}

TEST(QrSymbol, DecodesFromThePngOfTheCommandLine)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("kod.png"));
    const CliResult r = RunCli({QStringLiteral("qr"), QStringLiteral("--nip"), QStringLiteral("525-300-06-65"),
                                QStringLiteral("--account"), QStringLiteral("69 1010 0071 2222 5253 0006 6500"),
                                QStringLiteral("--amount"), QStringLiteral("1234,56"), QStringLiteral("--name"),
                                QStringLiteral("Zakład Usług Łódź"), QStringLiteral("--title"),
                                QStringLiteral("Zapłata za fakturę 12/2026"), QStringLiteral("--png"), png});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, CodeText() + QLatin1Char('\n'));
    EXPECT_EQ(Decode(png), CodeText());
}

TEST(QrSymbol, DecodesFromAPdfPageAtEighteenMillimetres)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kod.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        QPainter p(&writer);
        const double side = kQrBokMinimalny / 254.0 * 600; // 18 mm in device pixels
        SymbolQr(CodeText()).draw(p, QRectF(600, 600, side, side));
    }
    const QString png = dir.filePath(QStringLiteral("strona.png"));
    ASSERT_TRUE(RenderPdfPage(pdf, 1, 300).save(png));
    EXPECT_EQ(Decode(png), CodeText());
}

TEST(QrSymbol, ErrorCorrectionLKeepsTheSymbolSmall)
{
    // The longest code text (160 characters) still fits a version that prints at 18 mm with
    // modules of about a quarter of a millimetre.
    const SymbolQr symbol(QString(160, QLatin1Char('A')));
    EXPECT_LE(symbol.modulesWithQuietZone(), 18 * 4);
}

} // namespace
