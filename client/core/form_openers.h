// The form openers: one procedure per way of opening a card, document, transaction or list
// window. Each checks the user's right for its area (u_yetki.h) and stops when it is refused,
// then calls the window's entry in the current client context's OpenerTable with its
// arguments, handing over the caller's refresh callback. A modal opener answers its entry's
// result (0 when refused); amounts not above 0 are passed on as 0. The code/title tables, the
// financial journal and the document window made from an order are kept: a call while one
// is open shows it again, a call after it closed makes a new one.
#pragma once

#include "opener_table.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace db { class Dataset; }

namespace core {

// Card and list windows.
void kartozelfiyatlandirma_ac(qint64 chId);
void about_ac();
void carikodunvan_ac();
// The account code/title report, without a rights check of its own.
void carikodunvanrapor_ac();
void stokkodunvan_ac();
// The stock code/title report ("Stok Kartları Listesi"), without a rights check of its own.
void stokkodunvanrapor_ac();
void kasa_ac();
void toplucariislem_ac(Yenile yenile, const QDate& tarih);
bool fiyatliste_ac();
void toplufiyatdegisiklik_ac();
void dovizkurlari_ac();
void notlar_ac(qint64 chId, const QString& metin);
bool caritanimekaciklama_ac(const QString& kartBaslik, const QString& baslik, const QStringList& mevcut,
                            QStringList& yeni);
bool stoktanimbagliurun_ac(qint64 stokId, BagliUrunDegerleri& degerler);
void depoirsaliyeyazdir_ac();
void hatirlatma_ac(bool sadeceVarsa, const QDate& ilkTarih, const QDate& ikinciTarih);
void stokdetay_ac(qint64 stokId);
void fiyat2_ac();
void gruptanim_ac(int grupTip);
void kartgruplari_ac(int tur, qint64 kartId); // no right check: the window asks before a change
void recete_ac();
void kampanyatanim_ac();
void kredikartitanim_kartac(qint64 id);
void kredikartitanim_ac();
void postanim_kartac(qint64 id);
void postanim_ac();
void detaybarkod_ac();
void bankahesaptanim_kartac(qint64 id);
void bankahesaptanim_ac();
void kasatanim_kartac(qint64 id);
void kasatanim_ac();
void gelirgidertanim_ac();
void portfoytanim_ac();
void depotanim_kartac(qint64 id);
void depotanim_ac();
void caritanim_kartac(qint64 id);
void caritanim_ac();
int caritanim_modalac(int tur); // 0 Satıcı, 1 Alıcı, 2 Alıcı+Satıcı; the new card's ID or 0
void stoktanim_kartac(qint64 id);
void stoktanim_ac();
int stoktanim_modalac();
void hatirlatmatanim_kartac(qint64 id, Yenile yenile);
void hatirlatmatanim_ac(Yenile yenile, const QDate& tarih);

// Account details (kinds 1 account .. 5 credit card) and the deposit slip.
void caridetay_ac(qint64 id);
void caridetay_kasaac(qint64 id);
void caridetay_bankaac(qint64 id);
void caridetay_posac(qint64 id);
void caridetay_kredikartiac(qint64 id);
void bordro_ac(int tur, const QDate& tarih);

// Documents, orders and warehouse slips.
void fatura_evrakac(qint64 id, bool kaydedinceKapat, qint64 satirId, Yenile yenile);
int fatura_yeniac(const QString& kod, bool kaydedinceKapat, int secenek, Yenile yenile, const QDate& tarih);
int fatura_cariac(const QString& kod, bool kaydedinceKapat, qint64 chId, Yenile yenile, const QDate& tarih);
int fatura_kalemliac(const QString& kod, bool kaydedinceKapat, qint64 chId, Yenile yenile, const db::Dataset* kalemler,
                     qint64 siparisId, const SiparisDegerleri& siparis, const QDate& tarih);
void fatura_goster();
void siparis_evrakac(qint64 id, bool kaydedinceKapat, Yenile yenile);
int siparis_yeniac(int tur, bool kaydedinceKapat);
int depoarasihareket_yeniac(int tur, const QDate& tarih);
int depoarasihareketfiyatli_yeniac(int tur, const QDate& tarih);
int depoduzeltme_ac(const QDate& tarih);
void depoarasihareket_fisac(qint64 fisNo, qint64 satirId, Yenile yenile);
void depoarasihareketfiyatli_fisac(qint64 fisNo, qint64 satirId, Yenile yenile);
int imalatgiris_ac();

// Cheques, notes and account transactions, all modal.
void cekdetay_ac(qint64 cekId);
int cektanim3_ac(const QDate& tarih);
int cektanim3_cariac(qint64 chId, double tutar, const QDate& vadeTarih, const QDate& tarih);
int senettanim3_ac(const QDate& tarih);
int senettanim3_cariac(qint64 chId, double tutar, const QDate& vadeTarih, const QDate& tarih);
int cektanim2_ac(const QDate& tarih);
int cektanim2_cariac(qint64 chId, double tutar, const QDate& vadeTarih, const QDate& tarih);
int senettanim2_ac(const QDate& tarih);
int senettanim2_cariac(qint64 chId, double tutar, const QDate& vadeTarih, const QDate& tarih);
int cariislem_ac(const QString& kod, const QDate& tarih);
int cariislem_cariac(const QString& kod, qint64 chId, double tutar, const QDate& tarih);
int cariislem_ceksenetac(const QString& kod, qint64 chId, double tutar, const QDate& tarih);
int cariislem_bankaac(const QString& kod, qint64 kartId, double tutar, const QDate& tarih);
int cariislem_kasaac(const QString& kod, qint64 kartId, double tutar, const QDate& tarih);
int cariislem_posac(const QString& kod, qint64 kartId, double tutar, const QDate& tarih);
int cariislem_kredikartiac(const QString& kod, qint64 kartId, double tutar, const QDate& tarih);

// Movements by ID, opened in the window of their kind.
int carihareket_ac(qint64 id, Yenile yenile);
void stokhareket_ac(qint64 id, Yenile yenile);

// The document code of an ISLEMTIPI (1 "F1" ... 16 "FC"), empty for any other value.
QString faturaKodu(int islemTipi);

} // namespace core
