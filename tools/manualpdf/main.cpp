// vt_manualpdf <page.html> <manual.pdf>: lays the manual's page out on A4
// pages and writes it as a PDF. Run on the offscreen platform; letters the
// text face lacks (Japanese) come from the system's fallback face.
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vt_manualpdf <page.html> <manual.pdf>\n");
        return 2;
    }
    QFile page(args.at(1));
    if (!page.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vt_manualpdf: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString html = QString::fromUtf8(page.readAll());
    if (!QDir().mkpath(QFileInfo(args.at(2)).absolutePath()))
        return 1;

    QPdfWriter writer(args.at(2));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Vantor"));

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setHtml(html);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    document.print(&writer);

    const QFileInfo written(args.at(2));
    if (!written.exists() || written.size() == 0) {
        std::fprintf(stderr, "vt_manualpdf: nothing written to %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
