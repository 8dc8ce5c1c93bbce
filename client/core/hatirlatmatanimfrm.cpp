// The reminder card's fields over the base's bindings; the base's buttons are re-bound to the
// card's own save and delete, its "new card" button is not offered.
#include "hatirlatmatanimfrm.h"

#include "client_context.h"
#include "sayi_kutusu.h"
#include "tarih_girisi.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace core {
namespace {

KartAyarlari hatirlatmaAyarlari()
{
    KartAyarlari a;
    a.baslik = QStringLiteral("Hatırlatma Notu");
    return a;
}

} // namespace

Thatirlatmatanimfrm::Thatirlatmatanimfrm(QWidget* parent)
    : CardWindow(hatirlatmaAyarlari(),
                 std::make_unique<CardRecord>(ClientContext::current()->data.FirmaConnection, QStringLiteral("hatirlatma"), 0),
                 parent)
{
    setObjectName(QStringLiteral("hatirlatmatanimfrm"));
    auto* form = new QFormLayout;
    tarihEdit = new TarihGirisi(this);
    aciklamaEdit = new QLineEdit(this);
    aciklamaEdit->setMaxLength(255);
    ozelKutu = new QCheckBox(QStringLiteral("Kullanıcıya Özel Hatırlatma"), this);
    borcEdit = new QLineEdit(this);
    alacakEdit = new QLineEdit(this);
    for (QLineEdit* e : {borcEdit, alacakEdit})
        e->setAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Tarih"), tarihEdit);
    form->addRow(QStringLiteral("Açıklama"), aciklamaEdit);
    form->addRow(QString(), ozelKutu);
    form->addRow(QStringLiteral("Tutar (Borç)"), borcEdit);
    form->addRow(QStringLiteral("Tutar (Alacak)"), alacakEdit);
    govde()->addLayout(form);
    alanBagla(tarihEdit, QStringLiteral("TARIH"), AlanTuru::Tarih);
    alanBagla(aciklamaEdit, QStringLiteral("ACIKLAMA"), AlanTuru::Metin);
    alanBagla(ozelKutu, QStringLiteral("KULLANICIYAOZEL"), AlanTuru::Mantik);
    alanBagla(borcEdit, QStringLiteral("BORC"), AlanTuru::Ondalik);
    alanBagla(alacakEdit, QStringLiteral("ALACAK"), AlanTuru::Ondalik);
    setZincirSonu([this] { kaydet(); });

    disconnect(kaydetDugmesi(), nullptr, this, nullptr);
    connect(kaydetDugmesi(), &QPushButton::clicked, this, &Thatirlatmatanimfrm::kaydet);
    disconnect(silDugmesi(), nullptr, this, nullptr);
    connect(silDugmesi(), &QPushButton::clicked, this, &Thatirlatmatanimfrm::sil);
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Yeni Kart [F8]"))
            b->hide();
    resize(420, 230);
}

void Thatirlatmatanimfrm::doldur()
{
    const HatirlatmaDegerleri& d = kart_.degerler;
    baglar().doldur({{QStringLiteral("TARIH"), d.tarih},
                     {QStringLiteral("ACIKLAMA"), d.aciklama},
                     {QStringLiteral("KULLANICIYAOZEL"), d.kullaniciyaOzel ? 1 : 0},
                     {QStringLiteral("BORC"), d.borc},
                     {QStringLiteral("ALACAK"), d.alacak}});
    setDegisiklikVar(false);
    setWindowTitle(kart_.baslik());
    silDugmesi()->setVisible(!kart_.yeniMi());
}

void Thatirlatmatanimfrm::oku()
{
    tarihEdit->tamamla();
    QVariantMap m;
    baglar().oku(m);
    HatirlatmaDegerleri& d = kart_.degerler;
    d.tarih = m.value(QStringLiteral("TARIH")).toDate();
    d.aciklama = m.value(QStringLiteral("ACIKLAMA")).toString();
    d.kullaniciyaOzel = m.value(QStringLiteral("KULLANICIYAOZEL")).toInt() != 0;
    d.borc = m.value(QStringLiteral("BORC")).toDouble();
    d.alacak = m.value(QStringLiteral("ALACAK")).toDouble();
}

void Thatirlatmatanimfrm::goster()
{
    show();
    raise();
    activateWindow();
    tarihEdit->setFocus();
}

void Thatirlatmatanimfrm::kartAc(qint64 id, Yenile yenile)
{
    yenile_ = std::move(yenile);
    // An unknown ID is told and shows no card: a save there would change nothing.
    if (id == 0 || !kart_.ac(id))
        return;
    doldur();
    goster();
}

void Thatirlatmatanimfrm::yeniKartAc(Yenile yenile, const QDate& tarih)
{
    yenile_ = std::move(yenile);
    kart_.yeni(tarih);
    doldur();
    goster();
}

// The caller's refresh (a failure there is not the card's), then the card closes.
void Thatirlatmatanimfrm::bitir()
{
    setDegisiklikVar(false);
    if (yenile_) {
        try {
            yenile_();
        } catch (...) {
        }
    }
    close();
}

bool Thatirlatmatanimfrm::kaydet()
{
    // The amount still being typed is taken first (Enter at the chain's end, the button):
    // a refused entry saves nothing, where the amount the field had before was written.
    if (!odaktakiSayiGirisiniAl() || !tarihEdit->tamamlaVeyaReddet())
        return false;
    oku();
    switch (kart_.kaydet(this)) {
    case HatirlatmaKarti::Kayit::Kaydedildi:
        setWindowTitle(kart_.baslik());
        silDugmesi()->setVisible(true);
        bitir();
        return true;
    case HatirlatmaKarti::Kayit::AciklamaYok:
        aciklamaEdit->setFocus();
        return false;
    default:
        return false;
    }
}

bool Thatirlatmatanimfrm::sil()
{
    if (!kart_.sil(this))
        return false;
    bitir();
    return true;
}

} // namespace core
