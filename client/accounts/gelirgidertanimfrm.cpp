// The income/expense card's own fields and F9.
#include "accounts/gelirgidertanimfrm.h"

#include "accounts/card_fields.h"

#include "bind_scm.h"
#include "db_error.h"
#include "u_genel_bilgi.h"
#include "u_genel_evrakno.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace accounts {
namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

Tgelirgidertanimfrm::Tgelirgidertanimfrm(db::Connection& connection, QWidget* parent)
    : DefinitionCardWindow(connection, gelirGiderKartTanimi(), parent)
{
    kdvEdit = new QLineEdit(this);
    kdvEdit->setAlignment(Qt::AlignRight);
    form()->addRow(s("KDV Oranı"), kdvEdit);
    alanBagla(kdvEdit, QStringLiteral("KDVORAN"), core::AlanTuru::Ondalik);

    auto* tipler = new QWidget(this);
    auto* yatay = new QHBoxLayout(tipler);
    yatay->setContentsMargins(0, 0, 0, 0);
    tipGrubu = new QButtonGroup(this);
    int no = 0;
    for (const char* ad : {"Belirtilmemiş", "Gelir Kartı", "Gider Kartı"}) {
        auto* r = new QRadioButton(s(ad), tipler);
        tipGrubu->addButton(r, no++);
        yatay->addWidget(r);
    }
    form()->addRow(QStringLiteral("Kart Tipi"), tipler);
    connect(tipGrubu, &QButtonGroup::idClicked, this, [this] { degisti(); });

    ozelKodKutu = new QComboBox(this);
    ozelKodKutu->setEditable(true);
    try {
        core::ozelkod_combodoldur(ozelKodKutu, 15);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    form()->addRow(s("Özel Kod"), ozelKodKutu);
    alanBagla(ozelKodKutu, QStringLiteral("OZELKOD"), core::AlanTuru::Metin);
    kalemOzelKodKutu = new QComboBox(this);
    kalemOzelKodKutu->addItems({s("Hayır"), QStringLiteral("Evet")});
    form()->addRow(s("Fatura Evraklarında Kalem Özel Kodu Kullan"), kalemOzelKodKutu);
    zincireEkle(kalemOzelKodKutu);
    muhKoduEdit = buyukHarfKutusu(this);
    form()->addRow(QStringLiteral("Muh. Kodu"), muhKoduEdit);
    alanBagla(muhKoduEdit, QStringLiteral("MUHASEBEKODU"), core::AlanTuru::Metin);
    kdvMuhKoduEdit = buyukHarfKutusu(this);
    form()->addRow(QStringLiteral("KDV Muh.Kodu"), kdvMuhKoduEdit);
    alanBagla(kdvMuhKoduEdit, QStringLiteral("KDVMUHASEBEKODU"), core::AlanTuru::Metin);
    for (const char* k : {"TIP", "KALEMOZELKODVAR"})
        kayit().alanEkle(QLatin1String(k), core::AlanTuru::Tamsayi);

    ipucuBagla(kodEdit, QStringLiteral("F9/Takip Eden Kod|"));
    kodEdit->installEventFilter(this);
    resize(520, 330);
}

void Tgelirgidertanimfrm::sonrakiKod()
{
    if (!kayit().yeni())
        return;
    QString kod;
    try {
        kod = core::kartkodu_yeni(QStringLiteral("KARTKODU"), QStringLiteral("gelirgidertanim"), QString(), kodEdit->text());
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    if (kod.isEmpty()) {
        scm_mesaj2_kritikdur(s("Son kod numarası bulunamadı. Açık kart yok, ya da biçimi uyuşmuyor"), 2, this);
        return;
    }
    kodEdit->setText(kod);
    kodEdit->selectAll();
    degisti();
}

bool Tgelirgidertanimfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == kodEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F9) {
        event->accept();
        sonrakiKod();
        return true;
    }
    return DefinitionCardWindow::eventFilter(watched, event);
}

void Tgelirgidertanimfrm::ekYukle()
{
    const int tip = kayit().deger(QStringLiteral("TIP")).toInt(); // NULL reads as 0
    tipGrubu->button(tip >= 0 && tip <= 2 ? tip : 0)->setChecked(true);
    kalemOzelKodKutu->setCurrentIndex(kayit().deger(QStringLiteral("KALEMOZELKODVAR")).toInt() != 0 ? 1 : 0);
}

void Tgelirgidertanimfrm::ekHazirla()
{
    kayit().setDeger(QStringLiteral("TIP"), qMax(0, tipGrubu->checkedId()));
    kayit().setDeger(QStringLiteral("KALEMOZELKODVAR"), kalemOzelKodKutu->currentIndex() == 1 ? 1 : 0);
}

} // namespace accounts
