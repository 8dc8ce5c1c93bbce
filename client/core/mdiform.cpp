// The main window: its parts, the layout of the desktop, the timers, the change of user and
// the closing. The start-up sequence itself is in startup.cpp.
#include "mdiform.h"

#include "firma_logosu.h"

#include "acilisfrm.h"
#include "ana_alan.h"
#include "bind_lgn.h"
#include "bind_msg.h"
#include "bind_rpr.h"
#include "client_context.h"
#include "db_error.h"
#include "eklenti_host.h"
#include "firma_logosu.h"
#include "form_openers.h"
#include "formliste.h"
#include "mdi_kancalari.h"
#include "mdi_komutlar.h"
#include "solmenu.h"
#include "startup.h"
#include "termination.h"
#include "u_yetki.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace core {
namespace {

// The built-in dark desktop picture.
QPixmap masaustuResmi()
{
    // Painted at a fixed size; Image1 has scaled contents and stretches it over the whole desktop.
    QPixmap p(800, 600);
    QPainter painter(&p);
    QLinearGradient g(0, 0, 0, 600);
    g.setColorAt(0, QColor(0x2A, 0x31, 0x3B));
    g.setColorAt(1, QColor(0x12, 0x15, 0x1A));
    painter.fillRect(p.rect(), g);
    return p;
}

// The built-in product picture of Panel4.
QPixmap urunResmi()
{
    // The same size as Panel4, which the picture fills completely.
    QPixmap p(155, 43);
    p.fill(Qt::black);
    QPainter painter(&p);
    QFont f(QStringLiteral("Arial"), 13);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(QColor(0x3A, 0x8F, 0xD8));
    painter.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("VELTEntegre"));
    return p;
}

QWidget* siyahKutu(QWidget* parent, const char* name, int w, int h)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    // A child widget does not paint its palette's window colour by itself; without this line the
    // box would let its parent show through.
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, Qt::black);
    box->setPalette(p);
    // Fixes both directions. A caller that wants the height free, as for solpanel, has to open the
    // limits again.
    box->setFixedSize(w, h);
    return box;
}

// The three callbacks of the open-window bar and the two of records and mail, as the report
// and messenger libraries call them: code plus the main window as object.
void formListesineEkle(void* nesne, QWidget* form) { static_cast<Tmdiform*>(nesne)->formListe().ekle(form); }
// `nesne` is the pointer that kutuphaneGeriCagirmalariniVer registered. It went in as a Tmdiform*,
// and the cast back from void* is valid for exactly that type.
void formListesindenKaldir(void* nesne, QWidget* form) { static_cast<Tmdiform*>(nesne)->formListe().kaldir(form); }
void formListesiGetir(void* nesne) { static_cast<Tmdiform*>(nesne)->formListe().sec(); }
void islemAcCagrisi(void* nesne, int tur, const char* anahtar, VELT_RPR_yenile_fonksiyonu yenile, void* yenileBaglam)
{
    // Joins the library's function and its context into one callable. Without a function it stays
    // empty, and the openers get an empty std::function as their refresh.
    std::function<void()> geri;
    if (yenile)
        geri = [yenile, yenileBaglam] { yenile(yenileBaglam); };
    // A null key becomes an empty text, which islemAc drops because it is no number.
    static_cast<Tmdiform*>(nesne)->islemAc(tur, QString::fromUtf8(anahtar ? anahtar : ""), geri);
}
void epostaGonderCagrisi(void* nesne, const QStringList* alicilar, const QStringList* ekler)
{
    static_cast<Tmdiform*>(nesne)->epostaGonder(alicilar ? *alicilar : QStringList(), ekler ? *ekler : QStringList());
}

} // namespace

Tmdiform::Tmdiform(ClientContext& context, QWidget* parent)
    : QMainWindow(parent), programSurumu(QString::fromLatin1(kProgramVersion)), sonlandir(&requestTermination),
      programKlasoru(QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/'), context_(context),
      eklentiHost_(std::make_unique<EklentiHost>())
{
    // Must come before komutlariKur, which puts its parts into the panels made here and installs
    // event filters on Image1.
    kur();
    komutlariKur();
}

Tmdiform::~Tmdiform()
{
    qApp->removeEventFilter(this);
    delete eklentiYoneticisi_.data(); // it reads the host, which goes with this window
    // Cleared just when it still points to this window's bar, so that a bar registered by another
    // window in the meantime is not lost.
    if (context_.formListe == formListe_)
        context_.formListe = nullptr;
}

void Tmdiform::kur()
{
    setObjectName(QStringLiteral("mdiform"));
    setWindowTitle(QStringLiteral("VELTEntegre"));
    auto* govde = new QWidget(this);
    auto* yatay = new QHBoxLayout(govde);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->setSpacing(0);

    solpanel = siyahKutu(govde, "solpanel", 225, 10);
    // siyahKutu fixed the height at 10; both limits are opened so that the layout can stretch the
    // panel, while the width stays at 225.
    solpanel->setMinimumHeight(0);
    solpanel->setMaximumHeight(QWIDGETSIZE_MAX);
    auto* sol = new QVBoxLayout(solpanel);
    sol->setContentsMargins(0, 0, 0, 0);
    sol->setSpacing(0);
    solmenuarkapanel = new QWidget(solpanel);
    solmenuarkapanel->setObjectName(QStringLiteral("solmenuarkapanel"));
    formlistepanel = siyahKutu(solpanel, "formlistepanel", 225, 7);
    // The stretch factor gives the left menu all the height that the open-window bar below does
    // not need.
    sol->addWidget(solmenuarkapanel, 1);
    sol->addWidget(formlistepanel);
    formListe_ = new FormListe(formlistepanel, this);
    formListe_->setKapatImge(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    context_.formListe = formListe_;

    Panel5 = new QWidget(govde);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    yatay->addWidget(solpanel);
    yatay->addWidget(Panel5, 1);
    setCentralWidget(govde);

    Image1 = new QLabel(Panel5);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(masaustuResmi());
    for (QLabel** label : {&surumlabel, &firmalabel, &kullanicilabel}) {
        *label = new QLabel(Panel5);
        (*label)->setStyleSheet(QStringLiteral("color: white;"));
        QFont f = (*label)->font();
        f.setBold(true);
        (*label)->setFont(f);
    }
    surumlabel->setObjectName(QStringLiteral("surumlabel"));
    firmalabel->setObjectName(QStringLiteral("firmalabel"));
    kullanicilabel->setObjectName(QStringLiteral("kullanicilabel"));
    Panel4 = siyahKutu(Panel5, "Panel4", 155, 43);
    auto* urun = new QLabel(Panel4);
    urun->setPixmap(urunResmi());
    Panel6 = siyahKutu(Panel5, "Panel6", 155, 123);
    firmalogo = new QLabel(Panel6);
    firmalogo->setObjectName(QStringLiteral("firmalogo"));
    // Leaves a black border of 2 pixels on each side inside the 155 x 123 box.
    firmalogo->setGeometry(2, 2, 151, 119);
    firmalogo->setAlignment(Qt::AlignCenter);

    // Panel 0 holds the program's name and is wider; Timer1Timer writes the date to panel 1 and
    // the time to panel 2.
    for (int i = 0; i < 5; ++i) {
        durumPanelleri[i] = new QLabel(this);
        durumPanelleri[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        durumPanelleri[i]->setMinimumWidth(i == 0 ? 110 : 70);
        statusBar()->addWidget(durumPanelleri[i]);
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    durumPanelleri[0]->setText(QStringLiteral("VELTEntegre5"));

    Timer1 = new QTimer(this);
    // More often than once a second, so the shown seconds stay close behind the clock.
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &Tmdiform::Timer1Timer);
    Timer1->start();
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, formListe_, &FormListe::yenile);
    Timer2->start();
    // Made but not started here. Timer3Timer stops it at its first tick, so one start gives one
    // run of the hooks.
    Timer3 = new QTimer(this);
    Timer3->setInterval(1000);
    connect(Timer3, &QTimer::timeout, this, &Tmdiform::Timer3Timer);
    // Called directly so that date and time are there before the first tick.
    Timer1Timer();
    resize(1024, 700);
    new AnaAlanYerlesimi(this, Panel5);
}

// The cool bar, the left menu, the desktop's popup and labels, the barcode line, the keys and
// the extension host, with the start-up and closing steps they fill.
void Tmdiform::komutlariKur()
{
    const MdiKomutlari komutlar(*this);
    // The buttons have to exist before bantlariDiz can measure the bands.
    aracCubuklariniKur(komutlar);
    bantlariDiz(*this);
    masaustuMenusunuKur(komutlar);
    solMenu_ = new SolMenu(
        solmenuarkapanel,
        [](const QString& anahtar) { return yetki_modulyetkivarmi(anahtar); }, this);

    Edit1 = new QLineEdit(QStringLiteral("Edit1"), centralWidget());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 8, 121, 21);
    Edit1->lower(); // behind the left panel: it only receives the scanner's keys
    connect(Edit1, &QLineEdit::returnPressed, this, &Tmdiform::barkodKomutu);
    Label1 = new QLabel(Panel4);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 0, 6, 6);
    Label6 = new QLabel(Panel6);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(0, 0, 6, 6);
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label6)})
        w->installEventFilter(this);
    // On the application, the filter sees the events of every widget in the program. Those of the
    // three widgets above reach it twice, once through the application and once through the
    // widget. The destructor takes it off again.
    qApp->installEventFilter(this);

    eklentiHostunuKur();
    kancalar.eklentiMenusuOlustur = [this] { eklentiMenusuOlustur(); };
    // `komutlar` is copied because the local object ends with this method. The table is built anew
    // at every call of the hook.
    kancalar.solMenuOlustur = [this, komutlar] { solMenu_->solMenuOlustur(solMenuTablosu(komutlar)); };
    kancalar.menuleriAyarla = [this] { menuleriAyarla(); };
    kancalar.eklentiTumunuKapat = [this] { eklentiHost_->eklenti_tumunukapat(); };
    // Fills the hooks not set above: notes, reminders, message feed, lock and credits. It needs
    // Panel5 as the parent of the note windows.
    mdiKancalariniKur(*this);
}

// Writes the login's values to the labels and the title, so those members must be filled first. A
// firmaIsim of "ABC" and a calismaYili of "2024" give "ABC (2024)"; the title is put together from
// the finished labels.
void Tmdiform::basliklariYaz()
{
    surumlabel->setText(QStringLiteral("Sürüm ") + programSurumu);
    firmalabel->setText(firmaIsim + QStringLiteral(" (") + calismaYili + u')');
    kullanicilabel->setText(QStringLiteral("Kullanıcı :") + kullanici);
    setWindowTitle(QStringLiteral("VELTTicari-VELTEntegre ") + surumlabel->text() + QStringLiteral(" - ")
                   + firmalabel->text());
    // No layout manages these labels, so a longer text would be cut off at the old size.
    for (QLabel* label : {surumlabel, firmalabel, kullanicilabel})
        label->adjustSize();
}

void Tmdiform::faturaTanimAc()
{
    Tdata& data = context_.data;
    // The table in the shared data folder is used when it exists, otherwise the SQL query takes
    // its place.
    if (data.faturatanim.exists(context_.loginfrm.ortakVeriKlasoru)) {
        context_.loginfrm.tabloAc(data.faturatanim, true);
    } else {
        // Closed first, so that a start-up after a change of user reads the rows again instead of
        // keeping the earlier ones.
        data.faturatanimsql.close();
        data.faturatanimsql.open();
    }
    data.stokozelkodaciklama.close();
    data.stokozelkodaciklama.open();
}

void Tmdiform::logoYukle()
{
    // Shown first because an earlier start-up may have hidden the panel for want of a logo.
    Panel6->show();
    const QImage logo = firmaLogosu(context_.loginfrm);
    if (logo.isNull()) {
        Panel6->hide();
        return;
    }
    // The logo keeps its proportions within 151 x 119: one of 300 x 100 becomes 151 x 50. Smaller
    // ones are enlarged in the same way.
    firmalogo->setPixmap(QPixmap::fromImage(logo.scaled(firmalogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Layout table C: the start-up constants, and those of every resize.
void Tmdiform::masaustuYerlestir(bool baslangic)
{
    const int w = Panel5->width(), h = Panel5->height();
    Image1->setGeometry(0, 0, w, h);
    const int sol = baslangic ? 185 : 175;
    Panel4->move(w - sol, h - (baslangic ? 70 : 80));
    // At start-up with a desktop of 800 x 600, Panel4 stands at 615,530 and Panel6 at 615,399.
    // Panel6 is 123 high and ends at 522, so 8 pixels stay free between them.
    Panel6->move(w - sol, h - Panel4->height() - (baslangic ? 158 : 143));
    surumlabel->move(20, h - 77);
    firmalabel->move(20, h - 57);
    kullanicilabel->move(20, h - 37);
}

void Tmdiform::hataSesiCal()
{
    QApplication::beep();
}

// Opens the record whose number is in `anahtar`; the kind selects the form. The report library
// gets here through islemAcCagrisi.
void Tmdiform::islemAc(int tur, const QString& anahtar, const std::function<void()>& yenile)
{
    bool sayi = false;
    // The whole text must be a decimal number: " 45 " gives 45, while "45a" or an empty key opens
    // nothing and shows no message.
    const qint64 id = anahtar.trimmed().toLongLong(&sayi, 10);
    if (!sayi)
        return;
    switch (tur) {
    case 1: carihareket_ac(id, yenile); break;
    case 2: stokhareket_ac(id, yenile); break;
    case 3: fatura_evrakac(id, false, 0, yenile); break;
    case 4: depoarasihareket_fisac(id, 0, yenile); break;
    // The card forms of kinds 5, 6 and 7 and the detail form of kind 9 take no refresh function,
    // so the caller is not called back after those.
    case 5: stoktanim_kartac(id); break;
    case 6: caritanim_kartac(id); break;
    case 7: depotanim_kartac(id); break;
    case 8: siparis_evrakac(id, true, yenile); break;
    case 9: caridetay_ac(id); break;
    default: break;
    }
}

bool Tmdiform::epostaGonder(const QStringList& alicilar, const QStringList& ekler)
{
    // Recipients and attachments are settings of the messenger library and have to be in place
    // before its mail window opens.
    msg_ayar_SMTP_alicilist(alicilar);
    msg_ayar_SMTP_ekdosyalistesi(ekler);
    msg_ac_mailgonder();
    return true;
}

// Both libraries get the same functions with this window as the object. The report library takes
// code and object as two arguments, the messenger as one struct; record opening and mail are
// registered with the report library alone.
void Tmdiform::kutuphaneGeriCagirmalariniVer()
{
    rpr_ayar_islemacfonksiyon(&islemAcCagrisi, this);
    rpr_ayar_formlisteeklefonksiyon(&formListesineEkle, this);
    rpr_ayar_formlistekaldirfonksiyon(&formListesindenKaldir, this);
    rpr_ayar_formlistegetirfonksiyon(&formListesiGetir, this);
    rpr_ayar_epostagonderfonksiyon(&epostaGonderCagrisi, this);
    msg_ayar_formlisteeklefonksiyon(VELT_MSG_FormMethod{&formListesineEkle, this});
    msg_ayar_formlistekaldirfonksiyon(VELT_MSG_FormMethod{&formListesindenKaldir, this});
    msg_ayar_formlistegetirfonksiyon(VELT_MSG_ListMethod{&formListesiGetir, this});
}

// Runs the start-up once per show, from the event loop: a show while the sequence runs (the
// login dialog is modal inside it) queues nothing more.
void Tmdiform::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A spontaneous show comes from the window system, for instance when the window is restored
    // from the task bar, and must not bring the login up again. The two flags cover a start-up
    // that is queued and one that is running.
    if (event->spontaneous() || baslangicBekliyor_ || baslangicCalisiyor_)
        return;
    baslangicBekliyor_ = true;
    QMetaObject::invokeMethod(this, &Tmdiform::baslangicCalistir, Qt::QueuedConnection);
}

void Tmdiform::baslangicCalistir()
{
    baslangicBekliyor_ = false;
    // The end of the program may have been asked for between the show and this queued call; no
    // login is started then.
    if (baslangicCalisiyor_ || terminationRequested())
        return;
    baslangicCalisiyor_ = true;
    ++baslangicSayisi_;
    const StartupResult sonuc = baslat(context_, *this);
    baslangicCalisiyor_ = false;
    // The kept state serves this one start-up. Left in place, it would make changeEvent undo the
    // user's later maximising or restoring.
    degisimOncesiDurum_.reset();
    if (sonuc != StartupResult::Ready) {
        // Set before sonlandir, so that a close event on the way out is accepted without the
        // question to the user.
        kapaniyor_ = true;
        sonlandir(int(sonuc));
    }
    emit baslangicBitti(sonuc == StartupResult::Ready);
}

void Tmdiform::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A new width may need other rows. The labels and boxes of the desktop are placed by hand
    // after that, as no layout moves them.
    bantlariDiz(*this);
    masaustuYerlestir(false);
}

void Tmdiform::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !degisimOncesiDurum_)
        return;
    // The window manager dropped the maximised (or full-screen) state while the window was hidden
    // for the change of user: the new user gets the window as the last one left it.
    constexpr Qt::WindowStates kBuyukluk = Qt::WindowMaximized | Qt::WindowFullScreen;
    // Takes just the two size bits from the kept state; the minimised and active bits stay as they
    // are now. Kept maximised and now normal gives maximised, kept normal and now maximised gives
    // normal.
    const Qt::WindowStates istenen = (windowState() & ~kBuyukluk) | (*degisimOncesiDurum_ & kBuyukluk);
    // Setting the state brings another change event; the comparison then finds both equal and the
    // chain ends. The call is queued so that the state does not change while its own event is
    // being handled.
    if (istenen != windowState())
        QMetaObject::invokeMethod(this, [this, istenen] { setWindowState(istenen); }, Qt::QueuedConnection);
}

void Tmdiform::Timer1Timer()
{
    durumPanelleri[1]->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    durumPanelleri[2]->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    // Panels 3 and 4 ("CAPS", "NUM") stay empty: the lock keys' state is not offered to us.
}

void Tmdiform::Timer3Timer()
{
    // Stopped before the hooks run: one that opens a dialog runs an event loop, in which further
    // ticks would call the hooks again.
    Timer3->stop();
    if (kancalar.hatirlatmaKontrol)
        kancalar.hatirlatmaKontrol();
    if (kancalar.mesajAkisiBaslat)
        kancalar.mesajAkisiBaslat();
}

// Logs the user out and starts the start-up sequence again in the same window. False means that
// nothing was closed beyond the windows that agreed to it, and the user stays.
bool Tmdiform::kullaniciDegistir()
{
    if (!formListe_->tumunukapat())
        return false; // a window kept open (unsaved work): this user stays logged in
    rpr_rapor_tumunukapat();
    // The desktop notes are written before the login: a cancelled login ends the program
    // without the closing steps, and their text would be lost.
    if (kancalar.notlariKaydet)
        kancalar.notlariKaydet();
    context_.data.FirmaConnection.close();
    // Read before hide(), since the state can be lost while the window is hidden.
    degisimOncesiDurum_ = windowState();
    hide();
    // This show is not spontaneous, so showEvent queues baslangicCalistir; the login appears after
    // this method has returned.
    show();
    return true;
}

void Tmdiform::kapanisIslemleri()
{
    rpr_rapor_tumunukapat();
    if (kancalar.eklentiTumunuKapat) {
        // An exception from an extension is swallowed here, because it must not keep the notes
        // below from being saved.
        try {
            kancalar.eklentiTumunuKapat();
        } catch (...) {
        }
    }
    if (kancalar.notlariKaydet)
        kancalar.notlariKaydet();
}

void Tmdiform::closeEvent(QCloseEvent* event)
{
    // The end is already decided: no question is asked and the closing steps are not run a second
    // time.
    if (kapaniyor_ || terminationRequested()) {
        event->accept();
        return;
    }
    // When the user declines, the window stays open and nothing has been closed yet.
    if (!lgn_kapatonay()) {
        event->ignore();
        return;
    }
    kapanisIslemleri();
    // Set before sonlandir for the same reason as in baslangicCalistir: a further close event
    // takes the short way at the top.
    kapaniyor_ = true;
    event->accept();
    sonlandir(0);
}

} // namespace core
