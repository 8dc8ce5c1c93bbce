// The form openers of cards, lists, documents, slips and transactions: the right check of each,
// then its entry; the kept windows live in QPointers, so a closed (freed) one is made again.
#include "form_openers.h"

#include "bind_msg.h"
#include "bind_scm.h"
#include "client_context.h"
#include "u_yetki.h"

#include <QPointer>
#include <QWidget>

namespace core {
namespace {

// Free functions stand between callers and the windows: an opener asks its right, if it has one
// here, and then calls an entry of the OpenerTable that the current ClientContext holds. Rights
// are asked by level (seviye), by a card's view flag (kart, izleme), by menu key (menu) or by
// document code (yetki_harizleme). A refusal ends the call before the entry runs, with 0 or false
// where the opener returns a value. The table is looked up on each call, so a context must be
// current first. The QPointers below are shared by the whole file; fatura_goster depends on what
// fatura_kalemliac left in one of them.
OpenerTable& tablo()
{
    return ClientContext::current()->openers;
}

// A QPointer turns null when its widget is destroyed, not when it is merely hidden. A test of one
// therefore means "still exists", and a hidden window is shown again instead of being made twice.
QPointer<QWidget> carikodunvanfrm, stokkodunvanfrm, kasafrm, kalemlifaturafrm, toplufiyatdegisiklikfrm;

// L(area): level 1 refuses with the stop box.
bool seviye(const char* alan, const char* mesaj)
{
    // The lowest level that passes is 2; 0 is refused just as 1 is.
    if (yetki_seviye(QLatin1String(alan)) > 1)
        return true;
    // The messages hold Turkish letters, which take two bytes each in UTF-8, so they are read with
    // fromUtf8. Reading them as Latin-1, as is done for the plain ASCII keys, would show two wrong
    // characters for each such letter.
    scm_mesaj_kritikdur(QString::fromUtf8(mesaj));
    return false;
}

constexpr const char* kCariHareketYok = "Cari Hareketler Üzerinde Yetkiniz Yok!";
constexpr const char* kSiparisYok = "Sipariş Hareketleri Üzerinde Yetkiniz Yok!";
constexpr const char* kDepoYok = "Depo Hareketleri Üzerinde Yetkiniz Yok!";

// These three show the refusal themselves before answering false, so their callers just return
// without a message of their own.
bool cariHareket() { return seviye("YETKICARIHAREKET", kCariHareketYok); }
bool siparisHareket() { return seviye("YETKISIPARIS", kSiparisYok); }
bool depoHareket() { return seviye("YETKIDEPOHAREKET", kDepoYok); }

// V(key): the card key's view flag, its messages are the check's own.
bool kart(const char* anahtar) { return yetki_kartizleme(QLatin1String(anahtar)); }

// The recipe and campaign keys hold six-flag strings: the view flag, read silently, decides;
// a refusal shows the opener's stop box.
bool izleme(const char* anahtar, const char* mesaj)
{
    if (yetki_bayrakvarmi(QLatin1String(anahtar), 1))
        return true;
    scm_mesaj_kritikdur(QString::fromUtf8(mesaj));
    return false;
}

// Openers reached from elsewhere than their menu ask the menu key that hides their command.
bool menu(const char* anahtar) { return yetki_modulyetkivarmi(QLatin1String(anahtar)); }

// Keeps an amount handed to a new transaction from being negative: 250 stays 250, while -250
// becomes 0. A NaN also becomes 0, because its comparison with 0 is false.
double tutar(double t) { return t > 0 ? t : 0; }

// The window is made visible first, since only a visible window can become the active one; raising
// it puts it above its siblings, and activating it asks for the keyboard focus.
void gosterTekrar(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

void kartozelfiyatlandirma_ac(qint64 chId) { tablo().kartozelfiyatlandirma.cariIcinAc(chId); }
void about_ac() { tablo().about.goster(); }
// The entry gets the window kept from the last call, or null once that one was destroyed, and
// whatever it returns is kept for the next call. The stock counterpart below works the same way.
void carikodunvan_ac() { carikodunvanfrm = tablo().carikodunvan.listeAc(carikodunvanfrm.data()); }
void carikodunvanrapor_ac() { tablo().carikodunvanrapor.raporAc(); }
void stokkodunvan_ac() { stokkodunvanfrm = tablo().stokkodunvan.listeAc(stokkodunvanfrm.data()); }
void stokkodunvanrapor_ac() { tablo().stokkodunvanrapor.raporAc(); }

void kasa_ac()
{
    // The menu key is asked even when the window is already open, so a user without it cannot
    // bring the existing window forward either.
    if (!menu("M_FINANSMAN"))
        return;
    if (kasafrm)
        gosterTekrar(kasafrm);
    else
        kasafrm = tablo().kasa.goster();
}

void toplucariislem_ac(Yenile yenile, const QDate& tarih) { tablo().toplucariislem.yeniIslemAc(std::move(yenile), tarih); }
// False stands both for a refused menu key and for a false result of the entry, so the caller
// cannot tell the two apart.
bool fiyatliste_ac() { return menu("M_FIYATKONTROL") && tablo().fiyatliste.stokFiyatlariAc(); }

// Each call makes a new price control table; the latest is kept.
void toplufiyatdegisiklik_ac()
{
    if (menu("M_FIYATKONTROL"))
        toplufiyatdegisiklikfrm = tablo().toplufiyatdegisiklik.tabloAc();
}
void dovizkurlari_ac() { msg_ac_tcmbdovizkurlari(); }
void notlar_ac(qint64 chId, const QString& metin) { tablo().notlar.notlariAc(metin, 1, chId); }

bool caritanimekaciklama_ac(const QString& kartBaslik, const QString& baslik, const QStringList& mevcut,
                            QStringList& yeni)
{
    // The result list is replaced by ten empty strings before the entry runs, so indexes 0 to 9
    // exist and anything the caller had in it is gone. `mevcut` and `yeni` must therefore be
    // different lists, or the current texts would be wiped before they are read.
    yeni = QStringList(10);
    return tablo().caritanimekaciklama.aciklamaDuzelt(kartBaslik, baslik, mevcut, yeni);
}

bool stoktanimbagliurun_ac(qint64 stokId, BagliUrunDegerleri& degerler)
{
    return tablo().stoktanimbagliurun.bagliUrunDuzenle(stokId, degerler);
}

void depoirsaliyeyazdir_ac() { tablo().depoirsaliyeyazdir.depoIrsaliyesiAc(); }
void stokdetay_ac(qint64 stokId) { tablo().stokdetay.detayAc(stokId); }

void fiyat2_ac()
{
    if (kart("FIYATLISTETANIM"))
        tablo().fiyat2.listeleriAc();
}

void gruptanim_ac(int grupTip)
{
    if (kart("GRUPTANIM"))
        tablo().gruptanim.grupAc(grupTip);
}

void kartgruplari_ac(int tur, qint64 kartId) { tablo().kartgruplari.gruplariGoster(tur, kartId); }

void recete_ac()
{
    if (izleme("RECETETANIM", "Reçete Kartları Üzerinde Yetkiniz Yok!"))
        tablo().recete.yeniKartAc();
}

void kampanyatanim_ac()
{
    if (izleme("KAMPANYATANIM", "Kampanya Kartları Üzerinde Yetkiniz Yok!"))
        tablo().kampanyatanim.yeniKartAc();
}

namespace {
void kartAc(const char* anahtar, KartPenceresi& p, qint64 id)
{
    if (kart(anahtar))
        p.kartAc(id);
}
// Takes the entry itself instead of its window, so one helper serves windows of different types.
// Naming the entry in the call only selects it; it runs here, after the check. The widget it
// returns is not kept, so each permitted call runs the entry again.
void yeniKartAc(const char* anahtar, Entry<QWidget*()>& yeni)
{
    if (kart(anahtar))
        yeni();
}
} // namespace

void kredikartitanim_kartac(qint64 id) { kartAc("KREDIKARTITANIM", tablo().kredikartitanim, id); }
void kredikartitanim_ac() { yeniKartAc("KREDIKARTITANIM", tablo().kredikartitanim.yeniKartAc); }
void postanim_kartac(qint64 id) { kartAc("POSTANIM", tablo().postanim, id); }
void postanim_ac() { yeniKartAc("POSTANIM", tablo().postanim.yeniKartAc); }

void detaybarkod_ac()
{
    if (menu("M_BARKODSABLONTANIM"))
        tablo().detaybarkod.yeniKartAc();
}

void bankahesaptanim_kartac(qint64 id) { kartAc("BANKAHESAPTANIM", tablo().bankahesaptanim, id); }
void bankahesaptanim_ac() { yeniKartAc("BANKAHESAPTANIM", tablo().bankahesaptanim.yeniKartAc); }
void kasatanim_kartac(qint64 id) { kartAc("KASATANIM", tablo().kasatanim, id); }
void kasatanim_ac() { yeniKartAc("KASATANIM", tablo().kasatanim.yeniKartAc); }
void gelirgidertanim_ac() { yeniKartAc("GELIRGIDERTANIM", tablo().gelirgidertanim.yeniKartAc); }
void portfoytanim_ac() { yeniKartAc("PORTFOYTANIM", tablo().portfoytanim.yeniKartAc); }
void depotanim_kartac(qint64 id) { kartAc("DEPOTANIM", tablo().depotanim, id); }
void depotanim_ac() { yeniKartAc("DEPOTANIM", tablo().depotanim.yeniKartAc); }
void caritanim_kartac(qint64 id) { kartAc("CARITANIM", tablo().caritanim, id); }
void caritanim_ac() { yeniKartAc("CARITANIM", tablo().caritanim.yeniKartAc); }
// A refused right answers 0, otherwise the entry's own result is passed on; stoktanim_modalac
// follows the same rule.
int caritanim_modalac(int tur) { return kart("CARITANIM") ? tablo().caritanim.yeniKartModalAc(tur) : 0; }
void stoktanim_kartac(qint64 id) { kartAc("STOKTANIM", tablo().stoktanim, id); }
void stoktanim_ac() { yeniKartAc("STOKTANIM", tablo().stoktanim.yeniKartAc); }
int stoktanim_modalac() { return kart("STOKTANIM") ? tablo().stoktanim.yeniKartModalAc() : 0; }

void hatirlatmatanim_kartac(qint64 id, Yenile yenile) { tablo().hatirlatmatanim.kartAc(id, std::move(yenile)); }
void hatirlatmatanim_ac(Yenile yenile, const QDate& tarih) { tablo().hatirlatmatanim.yeniKartAc(std::move(yenile), tarih); }

namespace {
// One right covers all five kinds of detail, and `tur` alone tells the entry which was asked:
// caridetay_kasaac(42) ends as detayAc(42, 2). The numbers in the wrappers below must stay in step
// with what the entry expects.
void caridetay(qint64 id, int tur)
{
    if (cariHareket())
        tablo().caridetay.detayAc(id, tur);
}
} // namespace

void caridetay_ac(qint64 id) { caridetay(id, 1); }
void caridetay_kasaac(qint64 id) { caridetay(id, 2); }
void caridetay_bankaac(qint64 id) { caridetay(id, 3); }
void caridetay_posac(qint64 id) { caridetay(id, 4); }
void caridetay_kredikartiac(qint64 id) { caridetay(id, 5); }

void bordro_ac(int tur, const QDate& tarih)
{
    if (cariHareket())
        tablo().bordro.yeniBordroAc(tur, tarih);
}

// Answers 0 whether the document was opened or refused, so the result says nothing about success.
// The entry takes the date before `secenek`, the reverse of the order here.
int fatura_yeniac(const QString& kod, bool kaydedinceKapat, int secenek, Yenile yenile, const QDate& tarih)
{
    if (yetki_harizleme(kod))
        tablo().fatura.yeniEvrakAc(kod, kaydedinceKapat, tarih, secenek, std::move(yenile));
    return 0;
}

int fatura_cariac(const QString& kod, bool kaydedinceKapat, qint64 chId, Yenile yenile, const QDate& tarih)
{
    if (yetki_harizleme(kod))
        tablo().fatura.cariYeniEvrakAc(kod, kaydedinceKapat, chId, tarih, std::move(yenile));
    return 0;
}

int fatura_kalemliac(const QString& kod, bool kaydedinceKapat, qint64 chId, Yenile yenile, const db::Dataset* kalemler,
                     qint64 siparisId, const SiparisDegerleri& siparis, const QDate& tarih)
{
    // A refused or unopened document keeps nothing: fatura_goster must not bring forward the
    // window an earlier conversion left open, as if this one had opened it.
    kalemlifaturafrm = nullptr;
    if (!yetki_harizleme(kod))
        return 0;
    // The caller's order values are const, so a copy is changed: the `chId` argument replaces the
    // one inside them. With siparis.chId 7 and chId 12 the entry receives 12.
    SiparisDegerleri degerler = siparis;
    degerler.chId = chId;
    kalemlifaturafrm = tablo().fatura.kalemliYeniEvrakAc(kod, kaydedinceKapat, kalemler, siparisId, degerler, tarih,
                                                         std::move(yenile));
    return 0;
}

// Meant to be called after fatura_kalemliac; it does nothing when that call was refused, opened no
// window, or its window has since been destroyed.
void fatura_goster()
{
    if (kalemlifaturafrm)
        gosterTekrar(kalemlifaturafrm);
}

void siparis_evrakac(qint64 id, bool kaydedinceKapat, Yenile yenile)
{
    if (siparisHareket())
        tablo().siparis.siparisAc(id, kaydedinceKapat, std::move(yenile));
}

int siparis_yeniac(int tur, bool kaydedinceKapat)
{
    if (siparisHareket())
        tablo().siparis.yeniSiparisAc(tur, kaydedinceKapat);
    return 0;
}

// The priced and unpriced slips share the same right and differ only in the table entry they call.
// The 0 returned is the same for an opened and a refused slip.
int depoarasihareket_yeniac(int tur, const QDate& tarih)
{
    if (depoHareket())
        tablo().depoarasihareket2.yeniFisAc(tur, tarih);
    return 0;
}

int depoarasihareketfiyatli_yeniac(int tur, const QDate& tarih)
{
    if (depoHareket())
        tablo().depoarasihareketfiyatli2.yeniFisAc(tur, tarih);
    return 0;
}

int depoduzeltme_ac(const QDate& tarih)
{
    if (depoHareket())
        tablo().depoduzeltme.yeniFisAc(tarih);
    return 0;
}

void depoarasihareket_fisac(qint64 fisNo, qint64 satirId, Yenile yenile)
{
    if (depoHareket())
        tablo().depoarasihareket2.fisAc(fisNo, satirId, std::move(yenile));
}

void depoarasihareketfiyatli_fisac(qint64 fisNo, qint64 satirId, Yenile yenile)
{
    if (depoHareket())
        tablo().depoarasihareketfiyatli2.fisAc(fisNo, satirId, std::move(yenile));
}

int imalatgiris_ac()
{
    // This slip depends on its menu key alone; the warehouse movement right of the slips above is
    // not asked.
    if (menu("M_BASITIMALAT"))
        tablo().imalatgiris.yeniFisAc();
    return 0;
}

void cekdetay_ac(qint64 cekId)
{
    if (cariHareket())
        tablo().cekdetay.cekDetayGoster(cekId);
}

namespace {
int cekSenetAc(CekSenetPenceresi& p, const QDate& tarih)
{
    return cariHareket() ? p.yeniIslemAc(tarih) : 0;
}
// The amount passes through tutar, so a balance of -1500 opens the transaction with 0, while the
// due date and the date go on unchanged.
int cekSenetCariAc(CekSenetPenceresi& p, qint64 chId, double t, const QDate& vade, const QDate& tarih)
{
    return cariHareket() ? p.yeniIslemAcCari(chId, tutar(t), vade, tarih) : 0;
}
// `giris` is one entry of the transaction window, chosen by the caller, so the six openers that
// start from a card share this check and the limit on the amount. The right is asked for the
// transaction code `kod`, not for the kind of card.
int kartliIslem(CariIslemPenceresi::KartliYeni& giris, const QString& kod, qint64 id, double t, const QDate& tarih)
{
    return yetki_harizleme(kod) ? giris(kod, id, tutar(t), tarih) : 0;
}
} // namespace

// The cheque and note openers from here on differ only in the window they pass; all of them ask
// the current account movement right and answer 0 when it is refused.
int cektanim3_ac(const QDate& tarih) { return cekSenetAc(tablo().cektanim3, tarih); }
int cektanim3_cariac(qint64 chId, double t, const QDate& vade, const QDate& tarih)
{
    return cekSenetCariAc(tablo().cektanim3, chId, t, vade, tarih);
}
int senettanim3_ac(const QDate& tarih) { return cekSenetAc(tablo().senettanim3, tarih); }
int senettanim3_cariac(qint64 chId, double t, const QDate& vade, const QDate& tarih)
{
    return cekSenetCariAc(tablo().senettanim3, chId, t, vade, tarih);
}
int cektanim2_ac(const QDate& tarih) { return cekSenetAc(tablo().cektanim2, tarih); }
int cektanim2_cariac(qint64 chId, double t, const QDate& vade, const QDate& tarih)
{
    return cekSenetCariAc(tablo().cektanim2, chId, t, vade, tarih);
}
int senettanim2_ac(const QDate& tarih) { return cekSenetAc(tablo().senettanim2, tarih); }
int senettanim2_cariac(qint64 chId, double t, const QDate& vade, const QDate& tarih)
{
    return cekSenetCariAc(tablo().senettanim2, chId, t, vade, tarih);
}

int cariislem_ac(const QString& kod, const QDate& tarih)
{
    // Starts without a card or an amount, so it calls its entry directly instead of going through
    // kartliIslem; the right asked is the same.
    return yetki_harizleme(kod) ? tablo().cariislem.yeniIslemAc(kod, tarih) : 0;
}
int cariislem_cariac(const QString& kod, qint64 id, double t, const QDate& tarih)
{
    return kartliIslem(tablo().cariislem.yeniIslemAcCari, kod, id, t, tarih);
}
int cariislem_ceksenetac(const QString& kod, qint64 id, double t, const QDate& tarih)
{
    return kartliIslem(tablo().cariislem.yeniIslemAcCekSenet, kod, id, t, tarih);
}
int cariislem_bankaac(const QString& kod, qint64 id, double t, const QDate& tarih)
{
    return kartliIslem(tablo().cariislem.yeniIslemAcBanka, kod, id, t, tarih);
}
int cariislem_kasaac(const QString& kod, qint64 id, double t, const QDate& tarih)
{
    return kartliIslem(tablo().cariislem.yeniIslemAcKasa, kod, id, t, tarih);
}
int cariislem_posac(const QString& kod, qint64 id, double t, const QDate& tarih)
{
    return kartliIslem(tablo().cariislem.yeniIslemAcPos, kod, id, t, tarih);
}
int cariislem_kredikartiac(const QString& kod, qint64 id, double t, const QDate& tarih)
{
    return kartliIslem(tablo().cariislem.yeniIslemAcKrediKarti, kod, id, t, tarih);
}

} // namespace core
