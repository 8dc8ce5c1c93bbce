// The front panel and the component boxes are two pages of one stack; a profile only changes
// which boxes show and the state of their lists. Installers are started from the program's
// own folder (never the current one) and never through a shell.
#include "guncellemefrm.h"

#include "ui/dialog_seam.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace terminalaktarim {

namespace {

// Lets the user pick a handheld profile and starts the matching installer files. The constructor
// builds both pages once; devamEtClick() then has profilUygula() find a profile and
// bilesenGoster() push it into the boxes and lists, and cihazSecClick() goes back. The lists
// double as state: a button's click reaches kur(), which reads the list entry at that moment and
// turns it into a file name for kurulumBaslat(). The platform texts stand in the order the profile
// tables count in, entry 0 for Windows Mobile and entry 1 for Windows CE, so they must not be
// reordered.
const QStringList kPlatformlar{QStringLiteral("WindowsMobile 5, 6, 6.1"), QStringLiteral("WindowsCE")};

QComboBox* liste(QWidget* sahip, const char* ad, const QStringList& ogeler)
{
    auto* c = new QComboBox(sahip);
    c->setObjectName(QLatin1String(ad));
    c->addItems(ogeler);
    c->setMinimumWidth(190);
    return c;
}

} // namespace

bool kurulumBaslat(const QString& programKlasoru, const QString& dosya)
{
    const QFileInfo f(QDir(programKlasoru).filePath(dosya));
    // Also false for a folder of that name, so a wrong path ends here and no process is attempted.
    if (!f.isFile())
        return false;
    // The absolute path keeps the start independent of the current folder. With
    // "Install/SQLCE20_1.exe" the working folder becomes the program's Install folder, not the
    // program folder itself. The process is detached, so it outlives this dialog and its exit code
    // is not seen.
    return QProcess::startDetached(f.absoluteFilePath(), {}, f.absolutePath());
}

Tguncellemefrm::Tguncellemefrm(QWidget* parent, const QString& programKlasoru)
    : QDialog(parent), programKlasoru_(programKlasoru.isEmpty() ? QCoreApplication::applicationDirPath() : programKlasoru)
{
    setObjectName(QStringLiteral("Tguncellemefrm"));
    setWindowTitle(QStringLiteral("Ayarlar ve Yüklemeler"));
    setModal(true);
    sayfalar = new QStackedWidget(this);
    // The page order matters: the front panel is added first and gets index 0, the boxes get index
    // 1, and the click handlers switch by these numbers. The stack must exist before either call.
    onPanelKur();
    kutulariKur();
    cihazSecButon = new QPushButton(QStringLiteral("Cihaz Seç"), this);
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them; every button of this window turns that off.
    cihazSecButon->setAutoDefault(false);
    kapatButon->setAutoDefault(false);
    // An explicit hide survives the dialog's own show(), so the button stays away until
    // devamEtClick() shows it.
    cihazSecButon->hide();
    connect(cihazSecButon, &QPushButton::clicked, this, &Tguncellemefrm::cihazSecClick);
    connect(kapatButon, &QPushButton::clicked, this, &QDialog::reject);
    auto* alt = new QHBoxLayout;
    alt->addWidget(cihazSecButon);
    alt->addStretch();
    alt->addWidget(kapatButon);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(sayfalar, 1);
    ana->addLayout(alt);
    setFixedSize(600, 640);
}

void Tguncellemefrm::onPanelKur()
{
    onpanel = new QWidget;
    onpanel->setObjectName(QStringLiteral("onpanel"));
    auto* grup = new QGroupBox(QStringLiteral("Yükleme Seçimi"), onpanel);
    profilSecenegi = new QRadioButton(QStringLiteral("Cihaz Marka ve Modeline Göre Profil Seç (Önerilen)"), grup);
    gelismisSecenegi = new QRadioButton(QStringLiteral("Yüklenecek Dosyaları Seç (Gelişmiş)"), grup);
    // Set before toggled is connected, so the handler does not run during construction; the label
    // and the list start out visible, which already fits this choice.
    profilSecenegi->setChecked(true);
    modelEtiketi = new QLabel(QStringLiteral("Cihaz Marka ve Modeli"), grup);
    QStringList modeller;
    for (const TerminalProfili& p : TerminalProfilleri::modeller())
        modeller << p.model;
    // Filled from the same table that bul() searches, with the texts unchanged, so a picked entry
    // is found again by its text.
    c2 = liste(grup, "c2", modeller);
    devamEtButon = new QPushButton(QStringLiteral("Devam Et"), grup);
    devamEtButon->setAutoDefault(false);
    connect(devamEtButon, &QPushButton::clicked, this, &Tguncellemefrm::devamEtClick);
    // One connection serves both choices: radio buttons with the same parent exclude each other,
    // so checking the advanced one unchecks this one and hides the label and the list.
    connect(profilSecenegi, &QRadioButton::toggled, this, [this](bool profil) {
        modelEtiketi->setVisible(profil);
        c2->setVisible(profil);
    });
    auto* model = new QHBoxLayout;
    model->addSpacing(24);
    model->addWidget(modelEtiketi);
    model->addWidget(c2, 1);
    auto* g = new QVBoxLayout(grup);
    g->addWidget(profilSecenegi);
    g->addLayout(model);
    g->addSpacing(12);
    g->addWidget(gelismisSecenegi);
    g->addSpacing(12);
    g->addWidget(devamEtButon, 0, Qt::AlignRight);
    auto* l = new QVBoxLayout(onpanel);
    l->addStretch();
    l->addWidget(grup);
    l->addStretch();
    sayfalar->addWidget(onpanel);
}

// Builds a hidden box with the text as layout item 0 and an empty row as item 1. The row is filled
// later by satir() in kutulariKur(), which finds it by that position. The box has no parent yet;
// it gets one when the page's layout takes it.
QGroupBox* Tguncellemefrm::kutu(const char* ad, const QString& baslik, const QString& metin)
{
    auto* b = new QGroupBox(baslik);
    b->setObjectName(QLatin1String(ad));
    auto* yazi = new QLabel(metin, b);
    yazi->setWordWrap(true);
    auto* l = new QVBoxLayout(b);
    l->addWidget(yazi);
    l->addLayout(new QHBoxLayout);
    b->hide();
    return b;
}

QPushButton* Tguncellemefrm::kurulumButonu(QGroupBox* kutu, const QString& metin, Kurulum kurulum)
{
    auto* b = new QPushButton(metin, kutu);
    b->setAutoDefault(false);
    // The installer kind is captured by value, while the list entry is left for kur() to read at
    // the click, so a later change of the list still counts.
    connect(b, &QPushButton::clicked, this, [this, kurulum] { kur(kurulum); });
    return b;
}

void Tguncellemefrm::kutulariKur()
{
    boxnetcf = kutu("boxnetcf", QStringLiteral("Microsoft .NET CompactFramework 2.0 SP2"),
                    QStringLiteral("Microsoft .NET CompactCompact Framework, VELTTicariMobil uygulamalarının çalışması için "
                                   "gerekli yazılım platformudur. Bazı cihazlar bu yüklemeyi desteklemeyebilir. Ayrıntılı "
                                   "bilgi için VELT ile irtibata geçin."));
    netcfcombo = liste(boxnetcf, "netcfcombo", kPlatformlar);
    netcfButon = kurulumButonu(boxnetcf, QStringLiteral("Bağlı Terminale Yükle"), Kurulum::NetCF);
    boxveltticari = kutu("boxveltticari", QStringLiteral("VELTTicariMobil"),
                         QStringLiteral("VELTTicariMobil, mobil cihazlarda çalışan VELTTicari uygulamasıdır. Gerekli alt "
                                        "öğeler ilk veri çıkarma işlemiyle birlikte cihaza yüklenir."));
    veltticaricombo = liste(boxveltticari, "veltticaricombo", kPlatformlar);
    veltticariButon = kurulumButonu(boxveltticari, QStringLiteral("Bağlı Terminale Yükle"), Kurulum::VeltTicari);
    boxsqlce = kutu("boxsqlce", QStringLiteral("Microsoft SQLServerCE 2.0"),
                    QStringLiteral("Microsoft SQLServerCE 2.0, mobil cihazlardaki veritabanı motorudur. Satış, Araç Yükleme "
                                   "ve Depo Hareket uygulamalarının çalışabilmesi için gereklidir.\n* SQLServerCE, 3 "
                                   "kurulumdan oluşur. Üçünün de kurulması gereklidir."));
    sqlce1Buton = kurulumButonu(boxsqlce, QStringLiteral("Parça 1 Yükle"), Kurulum::SqlCe1);
    sqlce2Buton = kurulumButonu(boxsqlce, QStringLiteral("Parça 2 Yükle"), Kurulum::SqlCe2);
    sqlce3Buton = kurulumButonu(boxsqlce, QStringLiteral("Parça 3 Yükle"), Kurulum::SqlCe3);
    boxveltgps = kutu("boxveltgps", QStringLiteral("ZUDIZURIvuru"),
                      QStringLiteral("ZUDIZURIvuru, GPS verisini anlık olarak yakalayan, diğer VELT mobil uygulamalarına "
                                     "lokasyon hizmeti sunup lokasyon bilgisini VELTServer’a GPRS üzerinden gönderen "
                                     "yardımcı mobil uygulamadır."));
    gpscombo = liste(boxveltgps, "gpscombo", {QStringLiteral("Standart Modül"), QStringLiteral("Kütüphane Destekli Modül")});
    gpsButon = kurulumButonu(boxveltgps, QStringLiteral("Bağlı Terminale Yükle"), Kurulum::Gps);

    const auto satir = [](QGroupBox* b, QList<QWidget*> ogeler) {
        // Item 1 is the row kutu() added after the text. The cast is unchecked, so adding anything
        // before that row in kutu() means changing this index too.
        auto* l = static_cast<QHBoxLayout*>(b->layout()->itemAt(1)->layout());
        for (QWidget* w : ogeler)
            l->addWidget(w);
        // Takes the spare width, keeping the list and buttons at the left edge.
        l->addStretch();
    };
    satir(boxnetcf, {netcfcombo, netcfButon});
    satir(boxveltticari, {veltticaricombo, veltticariButon});
    satir(boxsqlce, {sqlce1Buton, sqlce2Buton, sqlce3Buton});
    satir(boxveltgps, {gpscombo, gpsButon});

    auto* sayfa = new QWidget;
    auto* l = new QVBoxLayout(sayfa);
    // The order here is the order on screen; hidden boxes take no room, so the visible ones close
    // up at the top.
    for (QGroupBox* b : {boxnetcf, boxveltticari, boxsqlce, boxveltgps})
        l->addWidget(b);
    l->addStretch();
    sayfalar->addWidget(sayfa);
}

int Tguncellemefrm::calistir()
{
    ui::DialogAnswer cevap;
    // When the seam takes the call, no window opens and its answer is the result; an answer asking
    // for the default counts as a rejection. Otherwise the dialog runs its own modal loop.
    if (ui::DialogSeam::instance().intercept({QStringLiteral("guncelleme"), windowTitle(), c2->currentText(), {}}, &cevap))
        return cevap.useDefault ? int(QDialog::Rejected) : cevap.result;
    return exec();
}

void Tguncellemefrm::devamEtClick()
{
    // Applied before the page is switched, so the boxes are already set when they come into view.
    profilUygula();
    sayfalar->setCurrentIndex(1);
    cihazSecButon->show();
}

void Tguncellemefrm::cihazSecClick()
{
    // Boxes and lists keep their state here; the next devamEtClick() overwrites them.
    cihazSecButon->hide();
    sayfalar->setCurrentIndex(0);
}

void Tguncellemefrm::profilUygula()
{
    // Both sources are static tables, so the pointer stays valid after the call. A null from bul()
    // leaves the boxes and lists as they were.
    const TerminalProfili* p =
        gelismisSecenegi->isChecked() ? &TerminalProfilleri::gelismis() : TerminalProfilleri::bul(c2->currentText());
    if (p)
        bilesenGoster(p->bilesenler, p->platform);
}

void Tguncellemefrm::bilesenGoster(const QString& bilesenler, const QString& platform)
{
    // The rules give a full view, and every box and list is set from it each time, so nothing
    // chosen under an earlier profile remains. For "01101" and "00", .NET is hidden, the other
    // three boxes show, the GPS list stands on entry 1 and all lists are locked.
    const BilesenGorunumu g = TerminalProfilleri::bilesenGoster(bilesenler, platform);
    boxnetcf->setVisible(g.netcf);
    boxveltticari->setVisible(g.veltticari);
    boxsqlce->setVisible(g.sqlce);
    boxveltgps->setVisible(g.veltgps);
    gpscombo->setCurrentIndex(g.gpsIndeks);
    gpscombo->setEnabled(g.gpsAcik);
    netcfcombo->setCurrentIndex(g.netcfIndeks);
    netcfcombo->setEnabled(g.netcfAcik);
    veltticaricombo->setCurrentIndex(g.veltticariIndeks);
    veltticaricombo->setEnabled(g.veltticariAcik);
}

void Tguncellemefrm::kur(Kurulum kurulum)
{
    // The SQL Server CE parts have no list and keep 0, which kurulumDosyasi() ignores for them.
    int indeks = 0;
    if (kurulum == Kurulum::NetCF)
        indeks = netcfcombo->currentIndex();
    else if (kurulum == Kurulum::VeltTicari)
        indeks = veltticaricombo->currentIndex();
    else if (kurulum == Kurulum::Gps)
        indeks = gpscombo->currentIndex();
    kurulumBaslat(programKlasoru_, TerminalProfilleri::kurulumDosyasi(kurulum, indeks));
}

} // namespace terminalaktarim
