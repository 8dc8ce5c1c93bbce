// The price window's bulk commands on the chosen columns and the selected rows: percentages,
// writing and clearing values, the one-card editor and the copy between lists.
#include "fiyatfrm.h"

#include "bekleme.h"
#include "kolon_duzeni.h"
#include "listelerarasikopyalafrm.h"
#include "urunduzeltfrm.h"

#include "fiyatkopyala/fiyatkopyalafrm.h"
#include "frame/kutuphane_sarmalayicilari.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QLocale>

#include <algorithm>

namespace fiyatyonetim {
namespace {

namespace k = appframe::kutuphaneler;

QString u(const char* t) { return QString::fromUtf8(t); }

// An amount or a percentage in a question or the log as the clerk types and reads it: "4,25",
// "1.234,5".
QString sayiMetni(double v) { return QLocale(QLocale::Turkish, QLocale::Turkey).toString(v, 'f', QLocale::FloatingPointShortest); }

} // namespace

// True means the picker was answered, not that a column is ticked. The mask lines up with
// `anahtarlar` by position, so the ticked positions turn straight into column keys.
bool Tfiyatfrm::kolonSecimi(QStringList* secilen)
{
    QString onAyar;
    QStringList anahtarlar;
    const QStringList basliklar = kolonBasliklari(&onAyar, &anahtarlar);
    const QString maske = k::coklusecim(basliklar, onAyar);
    // Draws the window at once where the picker stood, since the work that follows may hold up the
    // event loop.
    repaint();
    *secilen = KolonDuzeni::secilenler(maske, anahtarlar);
    return !maske.isEmpty();
}

// Collects the IDs and the confirmation texts of the selected rows in step, so entry n of both
// describes the same row. `satirlar` is appended to, so callers pass an empty list.
QList<qint64> Tfiyatfrm::seciliSatirlar(QStringList* satirlar) const
{
    QList<qint64> idler;
    const QModelIndexList secili = cgridview->selectionModel()->selectedRows();
    QList<int> kaynaklar;
    // The selection counts rows as the grid shows them, while `rx` is read by its own row numbers,
    // so each row goes through sourceRow first.
    for (const QModelIndex& i : secili)
        kaynaklar << model->sourceRow(i.row());
    if (kaynaklar.isEmpty()) { // cells selected rather than whole rows: their rows
        for (const QModelIndex& i : cgridview->selectionModel()->selectedIndexes())
            if (!kaynaklar.contains(model->sourceRow(i.row())))
                kaynaklar << model->sourceRow(i.row());
    }
    // Selection order depends on how the rows were clicked. Sorting lists them in the work table's
    // order.
    std::sort(kaynaklar.begin(), kaynaklar.end());
    const db::Dataset& rx = alan_.rx;
    for (int s : kaynaklar) {
        idler << db::Dataset::toInteger(rx.valueAt(s, rx.fieldIndex(QStringLiteral("ID"))));
        *satirlar << KolonDuzeni::satirMetni(alan_, s);
    }
    return idler;
}

// Runs one command over each chosen column and logs it. `logSonu` follows the caption directly, so
// it starts with its own space. `uygula` is called before this returns, which is why callers may
// hand in lambdas that capture their locals by reference.
void Tfiyatfrm::topluUygula(const QStringList& kolonlar, const QList<qint64>& idler, const QString& logSonu,
                            const std::function<void(const QString&)>& uygula)
{
    {
        // The inner block ends `b` and `y` before the repaint and the closing log line. They are
        // destroyed in reverse order, `y` first.
        Bekleme b;
        Yuruyus y(alan_);
        // Marks the rows before the first column is worked on, because `uygula` is given only a
        // column key and no row list.
        alan_.seciliSatirlariIsaretle(idler);
        for (const QString& a : kolonlar) {
            logYaz(alan_.kolon(a).baslik + logSonu);
            uygula(a);
        }
    }
    repaint();
    logYaz(u("Tamamlandı"));
}

void Tfiyatfrm::fiyatArttirAzalt()
{
    QStringList kolonlar;
    if (!kolonSecimi(&kolonlar))
        return;
    Tfiyatkopyalafrm f(this);
    if (!f.secenekSor(0))
        return;
    const double p = f.yuzdeOrani();
    // This is the combo box's index, not the number of decimals, and it is passed on as such.
    const int ondalik = f.ondalik->currentIndex();
    QStringList satirlar;
    const QList<qint64> idler = seciliSatirlar(&satirlar);
    const QString yuzde = sayiMetni(p);
    // With no row or a single row selected, the question speaks of all products. From two rows on
    // it speaks of the selected ones and lists them, so one highlighted row does not count as a
    // selection here.
    const bool evet = idler.size() < 2
        ? k::onay(u("Seçili Listelerde Tüm Ürünlerin Fiyat Değerleri %") + yuzde + u(" Oranında Değiştirilecek, Onaylıyor musunuz?"))
        : k::listeonay(u("Seçili Listelerde, Seçili Ürünlerin Fiyat Değerleri %") + yuzde
                           + u(" Oranında Değiştirilecek, Onaylıyor musunuz?"),
                       satirlar);
    if (!evet)
        return;
    topluUygula(kolonlar, idler, u(" Kolonunda fiyat %") + yuzde + u(" oranında değiştiriliyor"),
                [&](const QString& a) { alan_.yuzdeUygula(a, ondalik, p); });
}

void Tfiyatfrm::fiyatYaz()
{
    QStringList kolonlar;
    if (!kolonSecimi(&kolonlar))
        return;
    const double v = k::sayisecim(u("Fiyat Değeri Belirtin"), 4, 0);
    // -1 is the answer that stops the command, while 0 goes on as a price to write.
    if (v == -1)
        return;
    QStringList satirlar;
    const QList<qint64> idler = seciliSatirlar(&satirlar);
    const QString deger = sayiMetni(v);
    // Only the wording for all products is asked here. With two or more rows selected the write
    // starts without a question.
    if (idler.size() < 2
        && !k::onay(u("Seçili Listelerde Tüm Ürünlerin Fiyat Değerleri ") + deger + u(" Olarak Ayarlanacak, Onaylıyor musunuz?")))
        return;
    topluUygula(kolonlar, idler, u(" Kolonunda fiyat ") + deger + u(" olarak ayarlanıyor"),
                [&](const QString& a) { alan_.degerYaz(a, v); });
}

void Tfiyatfrm::fiyatSifirla()
{
    QStringList kolonlar;
    if (!kolonSecimi(&kolonlar))
        return;
    QStringList satirlar;
    const QList<qint64> idler = seciliSatirlar(&satirlar);
    if (idler.size() < 2 && !k::onay(u("Seçili Listelerde Tüm Ürünlerin Fiyat Değerleri Sıfırlanacak, Onaylıyor musunuz?")))
        return;
    topluUygula(kolonlar, idler, u(" Kolonunda fiyat sıfırlanıyor"), [&](const QString& a) { alan_.degerSil(a); });
}

void Tfiyatfrm::urunuDuzelt()
{
    const int src = cgridview->currentSourceRow();
    // The dialog works on `alan_`, so the table is moved to the grid's current row before it is
    // built. With no current row the table's position is left as it is.
    if (src >= 0)
        alan_.rx.moveTo(src);
    Turunduzeltfrm f(alan_, this);
    if (!f.duzenle())
        return;
    repaint();
    model->sourceRowChanged(src);
    durumGoster();
}

void Tfiyatfrm::listelerArasindaKopyala()
{
    QStringList satirlar;
    const QList<qint64> idler = seciliSatirlar(&satirlar);
    alan_.seciliSatirlariIsaretle(idler);
    // The wizard answers with positions. `anahtarlar` and `basliklar` are built in the same order,
    // so a position in one is valid in the other.
    const QStringList anahtarlar = alan_.kolonlar();
    QStringList basliklar;
    for (const QString& a : anahtarlar)
        basliklar << alan_.kolon(a).baslik;
    // indexOf gives -1 when the focused column has no key in the list, and the wizard then opens
    // with no target ticked.
    Tlistelerarasikopyalafrm f(basliklar, anahtarlar.indexOf(kolonAnahtari(odakKolonu_)), this);
    const bool tamam = f.calistir();
    repaint();
    if (!tamam || f.kaynak() < 0)
        return;
    // Indexed by the decimals box: 0 is two decimals, 2 is four. qBound keeps an index of -1, an
    // empty choice, inside the array.
    static const char* const kYuvarlama[] = {"0.00", "0.000", "0.0000"};
    const QString kaynak = anahtarlar.at(f.kaynak());
    logYaz(u("Kaynak Liste : ") + basliklar.at(f.kaynak()));
    logYaz(u("Kopyalama Oranı : ") + sayiMetni(f.yuzde->value()));
    logYaz(u("Kopyalama Yuvarlaması : ") + QLatin1String(kYuvarlama[qBound(0, f.ondalik->currentIndex(), 2)]));
    logYaz(u("Fiyat Kopyalama Başlıyor"));
    QStringList hedefler;
    for (int i : f.hedefler())
        hedefler << anahtarlar.at(i);
    {
        Bekleme b;
        alan_.listelerArasiKopyala(kaynak, hedefler, f.yuzde->value(), f.ondalik->currentIndex(), f.bosKaynakAlma->isChecked(),
                                   f.bosHedefeYazma->isChecked());
    }
    logYaz(u("Tamamlandı"));
}

} // namespace fiyatyonetim
