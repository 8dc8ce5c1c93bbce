// The login form's keys go through an event filter on its four fields and "Tamam", so Enter and
// Esc move between them and F5 reaches the console from any of them.
#include "login_formu.h"

#include "data.h"
#include "firma_logosu.h"
#include "formlar.h"
#include "konsolfrm.h"
#include "loginfrm.h"
#include "mesajfrm.h"
#include "veritabanihatasifrm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace core {
namespace {

// Runs a local login from opening the form to announcing the user. formuGoster loads the folders
// and local tables and fills the firm list; a change of firm refills yillar_ and the year box
// together, so a row of the box is also an index into yillar_. tamamClick has giris_ judge the
// typed name and password, then firmayaBaglan opens the chosen year's database, and only then are
// the rights, the year folder and girisYapildi given out. The console takes the same connecting
// step. Failures are told through hata or the database error window.
void hata(const QString& metin) { mesajfrm().basarisizGoster(metin); }

} // namespace

LoginFormu::LoginFormu(Tloginfrm& login, Tdata& data, YerelGirisAyarlari ayarlar, QWidget* parent)
    : QWidget(parent, Qt::Window), login_(login), data_(data), giris_(login, std::move(ayarlar))
{
    setObjectName(QStringLiteral("loginfrm"));
    setWindowTitle(QStringLiteral("Giriş"));
    firmacombo = new QComboBox(this);
    firmacombo->setObjectName(QStringLiteral("firmacombo"));
    yilcombo = new QComboBox(this);
    yilcombo->setObjectName(QStringLiteral("yilcombo"));
    kullaniciedit = new QLineEdit(this);
    kullaniciedit->setObjectName(QStringLiteral("kullaniciedit"));
    sifreedit = new QLineEdit(this);
    sifreedit->setObjectName(QStringLiteral("sifreedit"));
    sifreedit->setEchoMode(QLineEdit::Password);
    auto* alanlar = new QFormLayout;
    alanlar->addRow(QStringLiteral("Firma"), firmacombo);
    alanlar->addRow(QStringLiteral("Çalışma Yılı"), yilcombo);
    alanlar->addRow(QStringLiteral("Kullanıcı Adı"), kullaniciedit);
    alanlar->addRow(QStringLiteral("Parola"), sifreedit);
    tamamButon = new QPushButton(QStringLiteral("Tamam"), this);
    firmaButon = new QPushButton(QStringLiteral("Firma"), this);
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(firmaButon);
    dugmeler->addStretch();
    dugmeler->addWidget(tamamButon);
    dugmeler->addWidget(kapatButon);
    auto* dikey = new QVBoxLayout(this);
    dikey->addLayout(alanlar);
    dikey->addLayout(dugmeler);
    // The "Firma" and "Kapat" buttons are left out, so keys pressed on them keep their normal
    // handling. A widget added here must also be in the order list of eventFilter, which looks up
    // its position.
    for (QWidget* w : std::initializer_list<QWidget*>{firmacombo, yilcombo, kullaniciedit, sifreedit, tamamButon})
        w->installEventFilter(this);
    connect(firmacombo, &QComboBox::currentIndexChanged, this, &LoginFormu::calismaYillariniYukle);
    connect(tamamButon, &QPushButton::clicked, this, &LoginFormu::tamamClick);
    connect(firmaButon, &QPushButton::clicked, this, &LoginFormu::firmaClick);
    connect(kapatButon, &QPushButton::clicked, this, &LoginFormu::programiBitir);
    // programiBitir is a signal, so the button's click is passed on through it and other listeners
    // can hear it before the program quits.
    connect(this, &LoginFormu::programiBitir, qApp, &QCoreApplication::quit);
    konsol = new Tkonsolfrm(data.FirmaConnection, login, this);
    veritabanihatasi = new Tveritabanihatasifrm(this);
    resize(360, 190);
}

// Connect the listeners before calling this, since the picture, logo and splash signals are sent
// from inside it. When the local tables fail to load, the picture and logo signals have already
// gone out, but the form stays hidden and the splash signal is not sent.
bool LoginFormu::formuGoster()
{
    QString neden;
    YerelParametreler parametreler;
    if (!YerelParametreler::oku(QDir::currentPath(), parametreler, &neden)) {
        hata(neden);
        return false;
    }
    if (!parametreler.FON.isEmpty() && QFileInfo::exists(parametreler.FON))
        emit masaustuResmi(parametreler.FON);
    // The folders must be set in login_ first, because the logo is looked up through login_ on the
    // next line.
    parametreler.klasorleriUygula(login_);
    emit firmaLogosuGoster(firmaLogosu(login_));
    if (!giris_.yukle(&neden)) {
        hata(neden);
        return false;
    }
    firmaListesiniYukle();
    emit acilisEkraniniGizle();
    show();
    kullaniciedit->setFocus();
    return true;
}

void LoginFormu::firmaListesiniYukle()
{
    // Clearing and refilling the box would otherwise load the years at each index change on the
    // way. With its signals blocked, the years are loaded once, by the direct call at the end.
    const QSignalBlocker dur(firmacombo);
    firmacombo->clear();
    for (const YerelFirma& f : giris_.firmalar())
        firmacombo->addItem(f.FIRMAISIM);
    firmacombo->setCurrentIndex(firmacombo->count() > 0 ? 0 : -1);
    calismaYillariniYukle();
}

// With three years the last one, index 2, is chosen; with none the index is -1 and nothing is
// selected.
void LoginFormu::calismaYillariniYukle()
{
    yillar_ = giris_.calismaYillari(firmacombo->currentIndex());
    yilcombo->clear();
    for (const tcalismayililistesi& y : yillar_)
        yilcombo->addItem(y.CALISMAYILI);
    yilcombo->setCurrentIndex(int(yillar_.size()) - 1);
}

void LoginFormu::alanlariTemizle()
{
    kullaniciedit->clear();
    sifreedit->clear();
    kullaniciedit->setFocus();
}

// The old connection is closed first, so after a failure the firm connection is not open, even if
// it was before. Callers must stop when this returns false.
bool LoginFormu::firmayaBaglan()
{
    data_.FirmaConnection.close();
    // value() gives a default entry for an index out of range, so having no year selected ends in
    // the message below instead of an invalid access.
    const tcalismayililistesi yil = yillar_.value(yilcombo->currentIndex());
    if (yil.CONNSTRING.value(0).isEmpty()) {
        hata(QStringLiteral("Firma veritabanına bağlanılamıyor, sistem yöneticinizle görüşün"));
        return false;
    }
    if (!data_.baglan(yil.baglantiMetni())) {
        veritabanihatasi->goster();
        alanlariTemizle();
        return false;
    }
    return true;
}

void LoginFormu::tamamClick()
{
    const YerelGiris::Sonuc s = giris_.dene(kullaniciedit->text(), sifreedit->text());
    if (s.tur == YerelGiris::Tur::Yenile) { // the administrator's refresh
        QString neden;
        if (!giris_.yukle(&neden))
            hata(neden);
        // The list is filled again even after a failed load, so the boxes match what giris_ holds
        // now.
        firmaListesiniYukle();
        alanlariTemizle();
        return;
    }
    if (s.tur == YerelGiris::Tur::Gecersiz) {
        hata(QStringLiteral("Kullanıcı adı ya da şifresi geçersiz"));
        alanlariTemizle();
        return;
    }
    // Nothing of the login is stored until the connection is open, so a failed attempt leaves
    // yetki, gorunenAd and login_ as they were.
    if (!firmayaBaglan())
        return;
    yetki = s.yetki;
    gorunenAd = s.gorunenAd;
    login_.yetkiSeviyesi = s.yetki;
    const tcalismayililistesi yil = yillar_.value(yilcombo->currentIndex());
    // The year's folder lies under the working data folder: a CALISMAYOLU of "2024" gives
    // DATA/2024 when that folder is DATA.
    login_.calismaYiliKlasoru = login_.calismaVeriKlasoru + u'/' + yil.CALISMAYOLU;
    emit girisYapildi(gorunenAd, firmacombo->currentText(), yil.CALISMAYILI);
    hide();
}

void LoginFormu::firmaClick()
{
    if (login_.programVeriKlasoru.left(1) != login_.calismaVeriKlasoru.left(1)) {
        hata(QStringLiteral("Firma açma yetkiniz yok"));
        return;
    }
    if (!giris_.adminMi(kullaniciedit->text(), sifreedit->text())) {
        hata(QStringLiteral("Kullanıcı Adı ya da Parola Geçersiz"));
        return;
    }
    alanlariTemizle();
}

// The rights are checked before the connection is touched, so a refused user leaves it as it was.
// The console opens only once the chosen year's database is connected, and the typed name and
// password are cleared before it appears.
void LoginFormu::konsolAc()
{
    if (!giris_.adminMi(kullaniciedit->text(), sifreedit->text())) {
        hata(QStringLiteral("SQL Konsoluna girilemiyor. Admin kullanıcı adı ya da parolası geçersiz"));
        return;
    }
    if (!firmayaBaglan())
        return;
    alanlariTemizle();
    konsol->ac();
}

// Enter moves firm → year → user name → password → "Tamam" and logs in there, Esc moves back;
// F5 is the console.
bool LoginFormu::eventFilter(QObject* hedef, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress)
        return QWidget::eventFilter(hedef, olay);
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    const QList<QWidget*> sira{firmacombo, yilcombo, kullaniciedit, sifreedit, tamamButon};
    // The filter sits on just these five widgets, so the position is 0 to 4 and the cast holds.
    const int yer = int(sira.indexOf(static_cast<QWidget*>(hedef)));
    if (tus == Qt::Key_F5) {
        konsolAc();
        return true;
    }
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        // Enter on the password field (position 3) moves to the button (position 4); Enter there
        // logs in. Returning true keeps the key from the widget itself, so it is not handled
        // twice.
        if (yer == sira.size() - 1)
            tamamClick();
        else
            sira[yer + 1]->setFocus();
        return true;
    }
    // The firm box at position 0 has nothing before it, so Esc there goes on to the widget.
    if (tus == Qt::Key_Escape && yer > 0) {
        sira[yer - 1]->setFocus();
        return true;
    }
    return QWidget::eventFilter(hedef, olay);
}

} // namespace core
