// The order form "Sipariş Fişi": an A4 portrait page on the core's page print with the firm and
// title, the header values, the lines with their warehouses, the totals as the window shows
// them and the firm's footer text with the order's dates.
#include "orders/siparisfrm.h"

#include "siparisfrm_ortak.h"

#include "bind_scm.h"
#include "client_context.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "text/cp1254.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace orders {

using namespace siparis;

namespace {

QString kisaTarih(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// The columns of the lines: x, width, right-aligned.
struct Sutun {
    const char* baslik;
    int x, genislik;
    bool sag;
};
// siparisFisi() pairs these entries by index with the eight texts it builds for a line, so a
// column added, dropped or moved here needs the same change there. The last column ends at 684 +
// 72 = 756, the right edge that the date values (632 + 124) and the totals (662 + 94) share.
constexpr Sutun kSutunlar[] = {{"Stok Kodu", 38, 80, false}, {"Stok İsmi", 120, 186, false}, {"Miktar", 308, 58, true},
                               {"Birim", 372, 44, false},   {"Depo", 418, 92, false},       {"Kalem İsk %", 512, 96, false},
                               {"Fiyat", 610, 70, true},     {"Tutar", 684, 72, true}};

} // namespace

void Tsiparisfrm::yazdir()
{
    if (yazici_->yeni() && scm_onay(s("Sipariş henüz kaydedilmedi. Yazdırılmadan önce kaydedilsin mi?"))) {
        // evrakIptal() closes the window while this flag is set; once the order is saved from
        // here, a later cancel leaves the window open.
        iptaldeKapat_ = false;
        siparisKaydet(); // the print goes on whatever the save answers
    }
    // Read before the warehouse names are filled in, because that takes the dataset off the grid's
    // model and puts it back; the row is selected again afterwards.
    const int satir = guncelSatir();
    // Must run before siparisFisi(), which prints the DEPOISIM values written here.
    depoIsimleriniDoldur();
    const QList<core::Sayfa> sayfalar = siparisFisi();
    if (satir >= 0 && satir < satirlar_.rx().recordCount())
        kalemGrid()->setCurrentSourceRow(satir);
    core::sayfalariOnizle(s("Sipariş Fişi"), QString::number(satirlar_.rx().recordCount()) + s(" kalem"), sayfalar, this);
}

// A line in its own warehouse gets that warehouse's name, the others the shipping warehouse's.
void Tsiparisfrm::depoIsimleriniDoldur()
{
    db::Connection& c = yazici_->connection();
    auto isim = [&c](qint64 id) {
        // An id of 0 or less means no warehouse and gives an empty name without a query.
        return id > 0 ? c.scalar(QStringLiteral("SELECT DEPOISIM from depotanim where ID=?"), {id}).toString() : QString();
    };
    const QString sevkiyat = isim(depoId_);
    db::Dataset& rx = satirlar_.rx();
    // The model is detached while the loop moves the dataset's current row and writes to it, and
    // is attached again once all rows are done.
    kalemModeli()->setDataset(nullptr);
    for (int r = 0; r < rx.recordCount(); ++r) {
        rx.moveTo(r);
        const qint64 depo = rx.integer(QStringLiteral("DEPOID"));
        // With shipping warehouse 3, a line with DEPOID 0 gets the name of 3 and a line with
        // DEPOID 5 the name of 5. DEPOID itself is left as it was.
        rx.setValue(QStringLiteral("DEPOISIM"), depo > 0 ? isim(depo) : sevkiyat);
    }
    kalemModeli()->setDataset(&rx);
}

// Returns the footer line by line, or an empty list when the file cannot be opened, in which case
// siparisFisi() prints no footer.
QStringList Tsiparisfrm::altMetin() const
{
    QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/SabitMetinler/SiparisEvrakAltMetin.vtd"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString metin = text::fromCp1254(f.readAll());
    // Line ends are made uniform first, so that chopping one final newline is enough: "A\r\nB\r\n"
    // becomes "A\nB" and splits into two lines, not three.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (metin.endsWith(u'\n'))
        metin.chop(1);
    // The dates come from the window's fields, so the footer agrees with the header even when the
    // order has unsaved edits.
    metin.replace(QStringLiteral("@SIPARISTARIH"), kisaTarih(tarihEdit->date()));
    metin.replace(QStringLiteral("@TESLIMTARIH"), kisaTarih(teslimTarihEdit->date()));
    metin.replace(QStringLiteral("@TERMINTARIH"), kisaTarih(terminTarihEdit->date()));
    return metin.split(u'\n');
}

// Builds the pages from top to bottom: metin() puts text on the current row and leaves the row as
// it is, satirAtla() moves down. Texts meant to stand side by side are therefore written before
// the next satirAtla().
QList<core::Sayfa> Tsiparisfrm::siparisFisi() const
{
    core::SayfaDizici d;
    const core::ClientContext* ctx = core::ClientContext::current();
    d.metin(core::kSayfaSol, 400, ctx ? ctx->login().firmaIsim() : QString(), true);
    d.metin(core::kSayfaSag - 200, 200, s("Sipariş Fişi"), true, true);
    d.satirAtla(2);
    QString odeme = odemeCombo->currentText();
    // The days field counts only while it is shown; with 30 in it, " (30 gün)" follows the payment
    // type.
    if (!gunEdit->isHidden())
        odeme += QStringLiteral(" (") + QString::number(gunEdit->value()) + s(" gün)");
    const QString depo = depoId_ > 0 ? u'(' + depoKodEdit->text() + QStringLiteral(") ") + depoIsimEtiket->text() : QString();
    // The loop below runs over these six entries and takes the right-hand pairs for its first four
    // rounds; both bounds are written there as numbers and must follow a change of either list.
    const std::pair<const char*, QString> sol[] = {
        {"Cari Hesap", u'(' + a1->text() + QStringLiteral(") ") + cariUnvanEdit->text()},
        {"Sipariş No", siparisNoEdit->text()},
        {"Sevkiyat Notu", sevkiyatNotuEdit->text()},
        {"Açıklama", aciklamaEdit->text()},
        {"Planlanan Ödeme Şekli", odeme},
        {"Planlanan Sevkiyat Deposu", depo}};
    const std::pair<const char*, QString> sag[] = {{"Sipariş Tarihi", kisaTarih(tarihEdit->date())},
                                                   {"Teslim Tarihi", kisaTarih(teslimTarihEdit->date())},
                                                   {"Termin Tarihi", kisaTarih(terminTarihEdit->date())},
                                                   {"Sipariş Durumu", onayCombo->currentText()}};
    // A long note or description wraps inside its box and moves the lines below it down.
    for (int i = 0; i < 6; ++i) {
        d.metin(core::kSayfaSol, 150, s(sol[i].first) + QStringLiteral(" :"), true);
        const int satir = d.sariliMetin(core::kSayfaSol + 152, 330, sol[i].second);
        if (i < 4) {
            d.metin(540, 90, s(sag[i].first) + QStringLiteral(" :"), true);
            d.metin(632, 124, sag[i].second);
        }
        // The step is the count sariliMetin() returned, so it has to wait until the right-hand
        // pair has been put beside the first row of the left value.
        d.satirAtla(satir);
    }
    d.satirAtla();
    const auto basliklar = [&d] {
        for (const Sutun& c : kSutunlar)
            d.metin(c.x, c.genislik, s(c.baslik), true, c.sag);
        d.satirAtla();
    };
    basliklar();
    const db::Dataset& rx = satirlar_.rx();
    auto v = [&rx](int r, const char* a) { return rx.valueAt(r, rx.fieldIndex(QLatin1String(a))); };
    auto n = [&v](int r, const char* a) { return db::Dataset::toNumber(v(r, a)); };
    for (int r = 0; r < rx.recordCount(); ++r) {
        // A true answer means the line opens a new page, which needs the column titles again.
        if (d.yerAc(1))
            basliklar();
        // Quantity, unit and price are taken from the line's MIKTAR2, BIRIM2 and FIYAT2. The three
        // discounts share one column, for example "10 / 5 / 0".
        const QString metinler[] = {db::Dataset::toText(v(r, "KOD")), db::Dataset::toText(v(r, "ISIM")), kisa(n(r, "MIKTAR2")),
                                    db::Dataset::toText(v(r, "BIRIM2")), db::Dataset::toText(v(r, "DEPOISIM")),
                                    kisa(n(r, "KI1")) + QStringLiteral(" / ") + kisa(n(r, "KI2")) + QStringLiteral(" / ") + kisa(n(r, "KI3")),
                                    kisa(n(r, "FIYAT2")), tutar(n(r, "TUTAR"))};
        for (int i = 0; i < 8; ++i)
            d.metin(kSutunlar[i].x, kSutunlar[i].genislik, metinler[i], false, kSutunlar[i].sag);
        d.satirAtla();
    }
    // The totals as the window shows them, and the account discounts in their shortest text.
    d.yerAc(8);
    d.satirAtla();
    // The left text is what the paper says, the key on the right is the window's caption. A key
    // must match an existing caption exactly, since the label found is used without a null check.
    const std::pair<const char*, QString> toplamlar[] = {
        {"Mal Toplam", toplamEtiketleri.value(s("Mal Toplamı"))->text()},
        {"İskonto Top.", toplamEtiketleri.value(s("İsk. Toplamı"))->text()},
        {"Matrah", toplamEtiketleri.value(s("Matrah"))->text()},
        {"KDV", toplamEtiketleri.value(s("KDV Toplam"))->text()},
        {"Toplam", toplamEtiketleri.value(s("Genel Toplam"))->text()}};
    const int ilkSatir = d.y;
    for (const auto& [baslik, deger] : toplamlar) {
        d.metin(560, 100, s(baslik), true);
        d.metin(662, 94, deger, false, true);
        d.satirAtla();
    }
    const int sonSatir = d.y;
    // Goes back up to set the account discounts beside the totals. This relies on the room
    // reserved above: the blank row and the five totals stay on one page, so the remembered row
    // belongs to the page being written.
    d.y = ilkSatir;
    d.metin(core::kSayfaSol, 90, s("Cari İsk 1% :"), true);
    d.metin(core::kSayfaSol + 92, 60, kisa(sayi(iskonto1Edit)));
    d.satirAtla();
    d.metin(core::kSayfaSol, 90, s("Cari İsk 2% :"), true);
    d.metin(core::kSayfaSol + 92, 60, kisa(sayi(iskonto2Edit)));
    // Continues below the totals, the longer of the two blocks, so the footer does not run into
    // them.
    d.y = sonSatir;
    const QStringList alt = altMetin();
    if (!alt.isEmpty()) {
        d.satirAtla();
        for (const QString& satir : alt) {
            // Room is asked for line by line, so a long footer may continue on a further page,
            // without column titles.
            d.yerAc(1);
            d.metin(core::kSayfaSol, core::kSayfaSag - core::kSayfaSol, satir);
            d.satirAtla();
        }
    }
    return d.sayfalar;
}

} // namespace orders
