// Tdata2, the client's record writer: an insert row and an assignment list filled by typed
// adders, and per table one dataset that keeps the row last read or written. A failed
// statement throws core::DbError; the lists then keep their entries until listeleriSifirla.
#pragma once

#include "insert_fields.h"
#include "query.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db { class Connection; }

namespace core {

class Tdata2 {
public:
    explicit Tdata2(db::Connection& FirmaConnection);
    ~Tdata2();
    Tdata2(const Tdata2&) = delete;
    Tdata2& operator=(const Tdata2&) = delete;

    // Lists: the first entry bare, every later one with a leading ",".
    void listeleriSifirla();
    const QStringList& kolonListesi() const { return insert_.columnList(); }
    const QStringList& degerListesi() const { return insert_.valueList(); }
    const QStringList& atamaListesi() const { return assignments_; }

    // Insert adders: a column already listed keeps its first value.
    void ekleAlanB(const QString& column, bool value);
    void ekleAlanA(const QString& column, const QString& value);
    void ekleAlanN(const QString& column, qint64 value);
    void ekleAlanF(const QString& column, double value);
    void ekleAlanD(const QString& column, const QDateTime& value);
    void ekleAlanD(const QString& column, const QDate& value);
    void ekleAlanT(const QString& column, const QDateTime& value);
    void ekleAlan(const QString& column, const QString& expression); // "GETDATE()"
    // Update adders: a column already assigned keeps its first value.
    void duzeltAlanB(const QString& column, bool value);
    void duzeltAlanA(const QString& column, const QString& value);
    void duzeltAlanN(const QString& column, qint64 value);
    void duzeltAlanF(const QString& column, double value);
    void duzeltAlanD(const QString& column, const QDateTime& value);
    void duzeltAlanD(const QString& column, const QDate& value);
    void duzeltAlan(const QString& column, const QString& expression);

    static QString sayiMetniVer(double value);
    static QString noktaVirgulCevir(const QString& text);

    // The tables' datasets.
    TableQuery carihareket, stokhareket, fatura, gelirgiderkalem, siparis, sipariskalem, fiyat, fiyatliste, chtanim,
        stoktanim, depotanim, depoarasihareket, barkodtanim, faturaadres, cektanim, senettanim, bankatanim,
        portfoytanim, gelirgidertanim;

    // Ac: true when the row was found (the dataset holds it). KosulAc: the condition's rows,
    // on the first; outside values go in `params`, bound to the condition's '?'. Ekle: the new
    // key, then the column and value lists are empty. Duzelt: the row read again, then the
    // assignment list is empty.
    bool carihareketAc(qint64 id) { return ac(carihareket, id); }
    bool carihareketIslemAc(qint64 chIslemId);
    qint64 carihareketEkle() { return ekle(carihareket); }
    void carihareketDuzelt(qint64 id) { duzelt(carihareket, id); }
    void carihareketSil(qint64 id) { sil(carihareket, id); }
    qint64 stokhareketEkle() { return ekle(stokhareket); }
    void stokhareketDuzelt(qint64 id) { duzelt(stokhareket, id); }
    bool faturaAc(qint64 id) { return ac(fatura, id); }
    int faturaKosulAc(const QString& condition, const QVariantList& params = {}) { return kosulAc(fatura, condition, params); }
    qint64 faturaEkle() { return ekle(fatura); }
    void faturaDuzelt(qint64 id) { duzelt(fatura, id); }
    qint64 gelirgiderkalemEkle() { return ekle(gelirgiderkalem); }
    bool siparisAc(qint64 id) { return ac(siparis, id); }
    qint64 siparisEkle() { return ekle(siparis); }
    void siparisDuzelt(qint64 id) { duzelt(siparis, id); }
    qint64 sipariskalemEkle() { return ekle(sipariskalem); }
    int fiyatKosulAc(const QString& condition, const QVariantList& params = {}) { return kosulAc(fiyat, condition, params); }
    qint64 fiyatEkle() { return ekle(fiyat); }
    void fiyatDuzelt(qint64 id) { duzelt(fiyat, id); }
    bool fiyatlisteAc(qint64 id) { return ac(fiyatliste, id); }
    bool chtanimAc(qint64 id) { return ac(chtanim, id); }
    bool chtanimKodlaAc(const QString& code);
    int chtanimKosulAc(const QString& condition, const QVariantList& params = {}) { return kosulAc(chtanim, condition, params); }
    void chtanimDuzelt(qint64 id) { duzelt(chtanim, id); }
    void chtanimSil(qint64 id) { sil(chtanim, id); }
    bool stoktanimAc(qint64 id) { return ac(stoktanim, id); }
    void stoktanimDuzelt(qint64 id) { duzelt(stoktanim, id); }
    void stoktanimSil(qint64 id) { sil(stoktanim, id); }
    bool depotanimAc(qint64 id) { return ac(depotanim, id); }
    int depotanimKosulAc(const QString& condition, const QVariantList& params = {}) { return kosulAc(depotanim, condition, params); }
    void depotanimSil(qint64 id) { sil(depotanim, id); }
    bool depolararasihareketAc(qint64 fisNo) { return ac(depoarasihareket, fisNo); }
    qint64 depolararasihareketEkle() { return ekle(depoarasihareket); }
    void depolararasihareketDuzelt(qint64 fisNo) { duzelt(depoarasihareket, fisNo); }
    void depolararasihareketSil(qint64 fisNo) { sil(depoarasihareket, fisNo); }
    bool barkodAc(qint64 id) { return ac(barkodtanim, id); }
    qint64 barkodEkle() { return ekle(barkodtanim); }
    void barkodSil(qint64 id) { sil(barkodtanim, id); }
    bool faturaadresAc(qint64 id) { return ac(faturaadres, id); }
    qint64 faturaadresEkle() { return ekle(faturaadres); }
    void faturaadresSil(qint64 id) { sil(faturaadres, id); }
    bool cektanimAc(qint64 id) { return ac(cektanim, id); }
    qint64 cektanimEkle() { return ekle(cektanim); }
    void cektanimDuzelt(qint64 id) { duzelt(cektanim, id); }
    bool senettanimAc(qint64 id) { return ac(senettanim, id); }
    qint64 senettanimEkle() { return ekle(senettanim); }
    void senettanimDuzelt(qint64 id) { duzelt(senettanim, id); }
    bool bankatanimAc(qint64 id) { return ac(bankatanim, id); }
    qint64 bankatanimEkle() { return ekle(bankatanim); }
    void bankatanimDuzelt(qint64 id) { duzelt(bankatanim, id); }
    bool portfoytanimAc(qint64 id) { return ac(portfoytanim, id); }
    bool gelirgidertanimAc(qint64 id) { return ac(gelirgidertanim, id); }

private:
    bool ac(TableQuery& table, qint64 key);
    int kosulAc(TableQuery& table, const QString& condition, const QVariantList& params);
    qint64 ekle(TableQuery& table);
    void duzelt(TableQuery& table, qint64 key);
    void sil(TableQuery& table, qint64 key);

    db::Connection& connection_;
    InsertFields insert_;      // the insert row, typed until bound
    QStringList assignments_;
};

} // namespace core
