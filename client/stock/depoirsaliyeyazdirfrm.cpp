// The warehouse waybill print: the warehouse lists, the balance lines in one grouped join and the
// single and multiple prints through the core's print entries.
#include "stock/depoirsaliyeyazdirfrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "opener_table.h"

#include "db/connection.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {
// Lets the user pick a warehouse and prints its current stock balance as a waybill. The dialog
// reads the active warehouses into parallel lists and a list widget, and the row number is the
// index into all of them. Both print paths check that index, open the balance lines for it and
// pass them with the warehouse details to one function, which picks the print entry by a flag. The
// lists therefore have to be filled before a print can start. The balance query stands outside the
// dialog, needs no window and hands its error text back to the caller.
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

bool depoIrsaliyeSatirlari(db::Connection& baglanti, qint64 depoId, db::Dataset& satirlar, QString* hata)
{
    // One grouped join: a card without movements in the warehouse has no balance to print, so
    // an inner join gives the same rows as a correlated balance evaluated twice per card.
    // Quantities are stored with 3 decimals, so a balance above 0 is at least 0,001: the bound
    // half of that keeps out a zero balance that an engine summing binary fractions leaves at
    // 0,00000000000000006 (0,1 + 0,2 in, 0,3 out).
    const QString sql = QStringLiteral(
        "SELECT st.ID as STOKID,st.STOKKOD,st.STOKSIRA,st.STOKISIM,st.BIRIM as BIRIM2,\n"
        "SUM(COALESCE(s.GIRENMIKTAR,0)-COALESCE(s.CIKANMIKTAR,0)) as MIKTAR2,0 as FIYAT2,'' as BIRIM2AMBALAJ,"
        "0 as MIKTAR2AMBALAJ\n"
        "from stoktanim st\n"
        "JOIN stokhareket s on (s.STOKID=st.ID and s.DEPOID=?)\n"
        "where st.AKTIF=1\n"
        "GROUP BY st.ID,st.STOKKOD,st.STOKSIRA,st.STOKISIM,st.BIRIM\n"
        "HAVING SUM(COALESCE(s.GIRENMIKTAR,0)-COALESCE(s.CIKANMIKTAR,0))>0.0005\n"
        "ORDER BY st.STOKSIRA,st.STOKKOD");
    const bool ok = baglanti.query(sql, satirlar, {depoId});
    // The caller may pass no error pointer; then the false result is the only sign of the failure.
    if (!ok && hata)
        *hata = baglanti.lastError();
    return ok;
}

Tdepoirsaliyeyazdirfrm::Tdepoirsaliyeyazdirfrm(db::Connection& baglanti, QWidget* parent)
    : QDialog(parent), baglanti_(baglanti)
{
    setObjectName(QStringLiteral("depoirsaliyeyazdirfrm"));
    setWindowTitle(s("Depo İrsaliyesi"));
    resize(360, 320);
    auto* dikey = new QVBoxLayout(this);
    auto* etiket = new QLabel(s("Depo Bakiyesini İrsaliye Olarak Yazdırmak için Depo Seçin"), this);
    etiket->setWordWrap(true);
    QFont kalin = etiket->font();
    kalin.setBold(true);
    etiket->setFont(kalin);
    dikey->addWidget(etiket);
    depoListesi = new QListWidget(this);
    depoListesi->setObjectName(QStringLiteral("ListBox1"));
    dikey->addWidget(depoListesi, 1);
    auto* alt = new QHBoxLayout;
    yazdirButon = new QPushButton(s("Yazdır"), this);
    yazdirButon->setObjectName(QStringLiteral("SpeedButton1"));
    cokluButon = new QPushButton(s("Çoklu Yazdırma"), this);
    cokluButon->setObjectName(QStringLiteral("SpeedButton2"));
    kapatButon = new QPushButton(s("Kapat [F4]"), this);
    // Push buttons in a QDialog are auto-default, so without this Enter in the list would press
    // one of them and could start a print.
    for (QPushButton* b : {yazdirButon, cokluButon, kapatButon}) {
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    dikey->addLayout(alt);
    connect(yazdirButon, &QPushButton::clicked, this, &Tdepoirsaliyeyazdirfrm::yazdir);
    connect(cokluButon, &QPushButton::clicked, this, &Tdepoirsaliyeyazdirfrm::cokluYazdir);
    connect(kapatButon, &QPushButton::clicked, this, &QDialog::reject);
}

// The lists are read again at each opening, so a reused dialog shows the warehouses as they are
// now. A failed read has already shown its message, and the dialog then opens with an empty list.
void Tdepoirsaliyeyazdirfrm::depoIrsaliyesiAc()
{
    depolariDoldur();
    exec();
}

bool Tdepoirsaliyeyazdirfrm::depolariDoldur()
{
    // Everything is emptied before the query, so a failed read leaves no rows of an earlier
    // opening to print from.
    idler.clear();
    for (QStringList* l : {&isimler, &aciklamalar, &adresler, &vergiDaireleri, &vergiNolari})
        l->clear();
    depoListesi->clear();
    db::Dataset d;
    if (!baglanti_.query(QStringLiteral("SELECT * from depotanim where AKTIF=1 ORDER BY DEPOKOD"), d)) {
        scm_mesaj_kritikdur(baglanti_.lastError());
        return false;
    }
    // Each pass appends one entry to every list and one row to the widget. Row 2 of the widget,
    // idler[2] and adresler[2] thus belong to the same warehouse; sorting or filtering the widget
    // alone would print the wrong one.
    for (d.first(); !d.eof(); d.next()) {
        idler << db::Dataset::toInteger(d.value(QStringLiteral("ID")));
        isimler << d.text(QStringLiteral("DEPOISIM"));
        aciklamalar << d.text(QStringLiteral("DEPOACIKLAMA"));
        adresler << d.text(QStringLiteral("DEPOADRES"));
        vergiDaireleri << d.text(QStringLiteral("DEPOVERGIDAIRESI"));
        vergiNolari << d.text(QStringLiteral("DEPOVERGINO"));
        depoListesi->addItem(isimler.last());
    }
    return true;
}

// Shows the error itself, so callers simply return on false. Both callers check the index first,
// because value() would turn a wrong one into warehouse 0 without complaint.
bool Tdepoirsaliyeyazdirfrm::satirlariAc(int index, db::Dataset& satirlar)
{
    QString hata;
    if (depoIrsaliyeSatirlari(baglanti_, idler.value(index), satirlar, &hata))
        return true;
    scm_mesaj_kritikdur(hata);
    return false;
}

void Tdepoirsaliyeyazdirfrm::yazdirDegerleri(int index, bool toplu, const db::Dataset& satirlar)
{
    core::ListeYazdirDegerleri v;
    v.isim = isimler.value(index);
    v.aciklama = aciklamalar.value(index);
    v.adres = adresler.value(index);
    v.vergiDairesi = vergiDaireleri.value(index);
    v.vergiNo = vergiNolari.value(index);
    v.baslik = s("Depo İrsaliyesi");
    // Both ends of the date range are today, since the waybill shows the balance of this moment
    // and not of a period.
    v.tarih1 = v.tarih2 = QDate::currentDate();
    v.saat = QTime::currentTime();
    auto& yazdirma = core::ClientContext::current()->openers.faturayazdirdos;
    if (toplu)
        yazdirma.listeYazdirDogrudan(v, satirlar, kDepoBelgeGrubu, true);
    else
        yazdirma.listeYazdirSecimli(v, satirlar, kDepoBelgeGrubu, false);
}

void Tdepoirsaliyeyazdirfrm::yazdir()
{
    const int index = depoListesi->currentRow();
    // currentRow() is -1 while no row is selected.
    if (index < 0 || index >= depoSayisi())
        return;
    db::Dataset satirlar;
    if (!satirlariAc(index, satirlar))
        return;
    // The query keeps positive balances only, so a warehouse whose goods have all gone out gives
    // an empty set here and not a row of zeros.
    if (satirlar.recordCount() == 0) {
        scm_mesaj_kritikdur(s("Depo Bakiyesinde Yazdırılabilecek Ürün Yok"));
        return;
    }
    yazdirDegerleri(index, false, satirlar);
}

bool Tdepoirsaliyeyazdirfrm::dogrudanYazdir(int index)
{
    db::Dataset satirlar;
    // The order of the tests matters: the range before the index is used, the record count after
    // the query has succeeded. An empty warehouse gives false without a message, so a batch is not
    // held up by it.
    if (index < 0 || index >= depoSayisi() || !satirlariAc(index, satirlar) || satirlar.recordCount() == 0)
        return false;
    yazdirDegerleri(index, true, satirlar);
    return true;
}

void Tdepoirsaliyeyazdirfrm::cokluYazdir()
{
    // One '0' per warehouse goes in, and a '1' at position i of the answer selects warehouse i.
    // With three warehouses "000" goes in; "101" back prints indexes 0 and 2 and shows "1 / 2",
    // then "2 / 2".
    const QString secim = scm_coklusecim(isimler, QString(depoSayisi(), u'0'));
    if (secim.isEmpty())
        return;
    const int n = int(secim.count(u'1'));
    scm_bekleme_goster2(s("Lütfen Bekleyin"));
    int k = 0;
    // Bounded by the answer and by the warehouse count, so a length that differs from the lists
    // cannot index past either.
    for (int i = 0; i < secim.size() && i < depoSayisi(); ++i) {
        if (secim.at(i) != u'1')
            continue;
        scm_bekleme_goster2(QStringLiteral("%1 / %2").arg(++k).arg(n));
        // The result is ignored on purpose of the loop: a warehouse that cannot be printed is
        // passed over and the count still moves on.
        dogrudanYazdir(i);
    }
    scm_bekleme_kapat();
}

void Tdepoirsaliyeyazdirfrm::keyPressEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_F4) {
        reject();
        return;
    }
    QDialog::keyPressEvent(olay);
}

} // namespace stock
