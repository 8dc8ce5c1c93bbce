// The follow list: choosing a point follows it or marks it with the guide, a double click opens
// a follow window for it, and the right-click menu hands the point's ID to the host.
#include "kontrol2frm.h"

#include "activity_log.h"
#include "haritafrm.h"
#include "library_state.h"
#include "mesajfrm.h"
#include "panel_positions.h"
#include "script_statements.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace gps {

Tkontrol2frm::Tkontrol2frm(Tharitafrm* harita) : HaritaPaneli(harita, QStringLiteral("Takip"), 180)
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(2, 2, 2, 2);
    y->setSpacing(2);
    lb_liste = new QListWidget(this);
    // The custom policy makes the list emit customContextMenuRequested, which opens the menu
    // below.
    lb_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    y->addWidget(lb_liste, 1);
    ayar_panel = new QWidget(this);
    auto* ay = new QVBoxLayout(ayar_panel);
    ay->setContentsMargins(2, 0, 2, 0);
    rb_takipet = new QRadioButton(QStringLiteral("Takip Et"), ayar_panel);
    rb_klavuz = new QRadioButton(QStringLiteral("Klavuzla Göster"), ayar_panel);
    rb_takipet->setChecked(true);
    ay->addWidget(rb_takipet);
    ay->addWidget(rb_klavuz);
    ayar_panel->hide();
    y->addWidget(ayar_panel);
    btn_ayar = new QToolButton(this);
    btn_ayar->setArrowType(Qt::DownArrow);
    y->addWidget(btn_ayar, 0, Qt::AlignHCenter);

    menu = new QMenu(this);
    // The five actions are made once and stay hidden until menuHazirla gives them captions. Each
    // captures its number k from 1 to 5, which is the operation number the host receives.
    for (int k = 1; k <= 5; ++k) {
        QAction* a = menu->addAction(QString());
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, k] { menuSecildi(k); });
        menu_islemler.append(a);
    }
    // aboutToShow fires before the menu is displayed, so captions and visibility match the
    // selection at that moment.
    connect(menu, &QMenu::aboutToShow, this, &Tkontrol2frm::menuHazirla);
    connect(lb_liste, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menu->popup(lb_liste->viewport()->mapToGlobal(p)); });
    connect(lb_liste, &QListWidget::itemClicked, this, &Tkontrol2frm::lb_listeClick);
    connect(lb_liste, &QListWidget::itemDoubleClicked, this, &Tkontrol2frm::lb_listeDblClick);
    connect(rb_takipet, &QRadioButton::clicked, this, &Tkontrol2frm::rb_degisti);
    connect(rb_klavuz, &QRadioButton::clicked, this, &Tkontrol2frm::rb_degisti);
    connect(btn_ayar, &QToolButton::clicked, this, [this] {
        ayar_panel->setVisible(!ayar_panel->isVisible());
        btn_ayar->setArrowType(ayar_panel->isVisible() ? Qt::UpArrow : Qt::DownArrow);
    });
    listeyiDoldur();
}

// Row 0 is the free entry, and row r stands for indeksler_[r - 1]. With points 0 to 3 and point 1
// hidden, rows 1, 2 and 3 stand for 0, 2 and 3. List and indeksler_ must be filled together, or a
// click would pick the wrong point.
void Tkontrol2frm::listeyiDoldur()
{
    lb_liste->clear();
    indeksler_.clear();
    lb_liste->addItem(QStringLiteral("<Serbest>"));
    for (int i = 0; i < harita()->noktaSayisi(); ++i) {
        if (!harita()->gosteriliyor(i))
            continue;
        lb_liste->addItem(harita()->nokta(i).isim);
        indeksler_.append(i);
    }
    // Selecting by code does not emit itemClicked, so the rebuild leaves the followed and guide
    // points of the map as they were.
    lb_liste->setCurrentRow(0);
}

int Tkontrol2frm::seciliNokta() const
{
    // The list is not rebuilt when the host reloads its point table: an item whose point is no
    // longer in the table stands for no point.
    const int satir = lb_liste->currentRow();
    // Row 2 reads indeksler_[1]. Row 0, and the -1 of a list without a current row, both give -1.
    const int n = satir >= 1 && satir <= indeksler_.size() ? indeksler_[satir - 1] : -1;
    return n < harita()->noktaSayisi() ? n : -1;
}

// Moves the selection only. lb_listeClick does not run, so nothing is sent to the map.
void Tkontrol2frm::serbestSec()
{
    lb_liste->setCurrentRow(0);
}

// Applies the selected row under the current radio choice: the free entry ends following, a point
// in follow mode is followed and centred, and a point in guide mode gets the guide. Script errors
// end in the log.
void Tkontrol2frm::lb_listeClick()
{
    Tharitafrm* h = harita();
    if (!h->sayfaYuklendi()) {
        mesaj_goster(QStringLiteral("Haritanın yüklenmesini bekleyin"));
        serbestSec();
        return;
    }
    const int n = seciliNokta();
    try {
        if (n < 0) {
            h->takipNoktaAyarla(-1);
            // The guide is removed only in guide mode. In follow mode the free entry leaves it
            // untouched.
            if (rb_klavuz->isChecked())
                h->klavuzYerlestir(-1);
        } else if (rb_takipet->isChecked()) {
            h->takipNoktaAyarla(n);
            // Centres at once, so the map does not wait for the point's next update. After that
            // noktaYenile keeps it in view.
            h->noktayaGit(n);
        } else {
            // Following ends here, so later updates move the guide with the point while the map
            // itself stays still.
            h->takipNoktaAyarla(-1);
            h->klavuzYerlestir(n);
        }
    } catch (const BetikHatasi& e) {
        gecmis_ekle(QString::fromUtf8(e.what()));
    }
}

void Tkontrol2frm::rb_degisti()
{
    // Unlike a click in the list, this puts the selection back without a message, because it
    // returns before lb_listeClick could show one.
    if (!harita()->sayfaYuklendi()) {
        serbestSec();
        return;
    }
    // Applies the selected row again under the new mode, just as a click on it would.
    lb_listeClick();
    // The follow branch of lb_listeClick does not touch the guide, so the mark left from guide
    // mode is removed here. With the free entry selected this step is skipped.
    if (rb_takipet->isChecked() && seciliNokta() >= 0) {
        try {
            harita()->klavuzYerlestir(-1);
        } catch (const BetikHatasi& e) {
            gecmis_ekle(QString::fromUtf8(e.what()));
        }
    }
}

// Opens a small window that follows the chosen point, while this window starts following it too. A
// window that is itself a single-point map opens no further ones.
void Tkontrol2frm::lb_listeDblClick()
{
    Tharitafrm* h = harita();
    const int n = seciliNokta();
    if (n < 0 || h->mod() == TekNoktaHaritasi)
        return;
    if (!h->sayfaYuklendi()) {
        mesaj_goster(QStringLiteral("Haritanın yüklenmesini bekleyin"));
        serbestSec();
        return;
    }
    h->takipNoktaAyarla(n);
    const HaritaNoktasi& p = h->nokta(n);
    // The new window is described by KEY=VALUE lines. SADECETAKIPNO carries the point's index in
    // the table, not its ID, so point 4 gives "SADECETAKIPNO=4".
    const QStringList liste{QStringLiteral("ORTANOKTA_X=") + betik::sayi(p.x), QStringLiteral("ORTANOKTA_Y=") + betik::sayi(p.y),
                            QStringLiteral("ZOOM=15"), QStringLiteral("ALTFRAME=Hayir"), QStringLiteral("USTFRAME=Hayir"),
                            QStringLiteral("NAVIGASYONTUSLARI=Hayir"), QStringLiteral("FORMGENISLIK=400"),
                            QStringLiteral("FORMYUKSEKLIK=400"), QStringLiteral("FORMSAG=300"), QStringLiteral("FORMUST=300"),
                            QStringLiteral("HARITATIPI=0"), QStringLiteral("HARITATIPISECIMI=Hayir"),
                            QStringLiteral("TAKIPSECIMI=Hayir"), QStringLiteral("SADECETAKIP=Evet"),
                            QStringLiteral("KLAVUZGOSTER=Evet"), QStringLiteral("SADECETAKIPNO=%1").arg(n),
                            QStringLiteral("NOKTALARVERILDI=Evet"), QStringLiteral("FORMBASLIK=") + p.isim,
                            QStringLiteral("Bitir PARAMETRELER")};
    Tharitafrm::ac(liste, h);
}

void Tkontrol2frm::menuHazirla()
{
    const QStringList& basliklar = kutuphane().sagTusBasliklari;
    const int n = seciliNokta();
    // The point is fixed when the menu opens. A selection that changes afterwards, for instance
    // through listeyiDoldur, does not redirect the operation to another point.
    menuNoktasi_ = n >= 0 ? n : 0;
    for (int k = 0; k < menu_islemler.size(); ++k) {
        // With three captions and a selected point, actions 1 to 3 are shown and 4 and 5 hidden.
        // Without a point all five are hidden, and captions after the fifth have no action.
        const bool goster = n >= 0 && k < basliklar.size();
        menu_islemler[k]->setVisible(goster);
        if (goster)
            menu_islemler[k]->setText(basliklar[k]);
    }
}

void Tkontrol2frm::menuSecildi(int islem)
{
    const KutuphaneDurumu& k = kutuphane();
    // The index is tested again because the host may have reloaded a shorter table while the menu
    // was open.
    if (!k.sagTusIslem || menuNoktasi_ >= harita()->noktaSayisi())
        return;
    // The host gets the point's ID as text, not its index. The local byte array owns that text, so
    // the pointer is good only until this method returns.
    const QByteArray id = QByteArray::number(harita()->nokta(menuNoktasi_).id);
    try {
        // The callback is foreign code running inside a Qt signal handler, and Qt does not support
        // exceptions passing through its event handling. That is why everything is caught here.
        k.sagTusIslem(k.sagTusBaglam, islem, id.constData(), 0, 0);
    } catch (...) {
        // an error of the host's operation stays with the host
    }
}

void Tkontrol2frm::yerKaydet()
{
    PanelYerleri& p = panelYerleri();
    p.takip.yer = alandakiYer();
    // Stores the radio choice as a number: 0 for follow, 1 for guide.
    p.takipMod = rb_takipet->isChecked() ? 0 : 1;
}

void Tkontrol2frm::resizeEvent(QResizeEvent* olay)
{
    HaritaPaneli::resizeEvent(olay);
    // The button keeps 16 pixels less than the panel but never under 16: a width of 180 gives 164,
    // while 20 would give 4 and is raised to 16.
    btn_ayar->setFixedWidth(std::max(olay->size().width() - 16, 16));
}

} // namespace gps
