// The price window's file commands: the data folder, templates ("Bu Şablonu Kaydet", "Kayıtlı
// Şablon Aç") and spreadsheets ("Excel'e Gönder", "Excel'den Doldur").
#include "fiyatfrm.h"

#include "bekleme.h"
#include "dosya_sorusu.h"
#include "sablon_dosyasi.h"

#include "refused_rows.h"

#include "frame/kutuphane_sarmalayicilari.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QCoreApplication>

namespace fiyatyonetim {
namespace {

namespace k = appframe::kutuphaneler;

QString u(const char* t) { return QString::fromUtf8(t); }

const QString& sablonSuzgeci()
{
    static const QString s = u("Fiyat Kontrol Şablon Dosyası|*.000");
    return s;
}

} // namespace

QString eklentiKlasoru()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Eklentiler/VELT_APPEXT_FiyatYonetim");
}

// The value columns with their widths in grid order; the stored-value columns stay out.
void Tfiyatfrm::sablonKaydet()
{
    QList<QPair<QString, int>> kolonlar;
    const QList<grid::ColumnDef>& tanimlar = model->columns();
    for (int d = kSabitKolonSayisi; d < tanimlar.size(); ++d)
        if (tanimlar[d].editable)
            kolonlar << qMakePair(tanimlar[d].field, band1Gorunur_ ? cgridview->columnWidth(model->modelColumnOf(d))
                                                                    : tanimlar[d].width);
    const QString dosya = dosyaSor(this, true, eklentiKlasoru(), sablonDosyasi_, sablonSuzgeci(), QStringLiteral("000"));
    if (dosya.isEmpty())
        return;
    logYaz(dosya + u(" şablon dosyası kaydediliyor"));
    if (!SablonDosyasi::kaydet(dosya, SablonDosyasi::satirlar(kolonlar))) {
        k::mesaj_kritikdur(dosya + u(" şablon dosyası kaydedilemedi"));
        return; // the last template stays the one last written or opened
    }
    sablonDosyasi_ = dosya;
    logYaz(u("Tamamlandı"));
}

void Tfiyatfrm::sablonAc()
{
    const int n = alan_.degisenSayisi();
    if (n > 0 &&
        !k::onay(QString::number(n) + u(" Kaydedilmemiş Değer Var. Devam Ederseniz Bu Değişiklikler Kaybolacak. Emin misiniz?")))
        return;
    const QString dosya = dosyaSor(this, false, eklentiKlasoru(), QString(), sablonSuzgeci());
    if (dosya.isEmpty())
        return;
    repaint();
    QStringList satirlar;
    if (!SablonDosyasi::satirlariOku(dosya, &satirlar)) {
        k::mesaj_kritikdur(dosya + u(" şablon dosyası okunamadı"));
        return;
    }
    sablonDosyasi_ = dosya;
    {
        Bekleme b;
        Yuruyus y(alan_);
        logYaz(dosya + u(" şablonu yükleniyor"));
        SablonDosyasi::ac(alan_, satirlar);
    }
    logYaz(u("Tamamlandı"));
    band1Goster(true);
    kolonlariSigdir();
}

// The visible columns in grid order: the shown fixed ones and the value columns.
void Tfiyatfrm::exceleGonder()
{
    QStringList alanlar, basliklar;
    for (const grid::ColumnDef& d : model->columns())
        if (d.visible) {
            alanlar << d.field;
            basliklar << d.caption;
        }
    bool tamam = false;
    {
        Yuruyus y(alan_); // the export walks the work table
        tamam = excelegonder ? excelegonder(&alan_.rx, alanlar, basliklar, u("Fiyat Liste Şablonu"))
                             : k::transfer_excelegonder2(&alan_.rx, alanlar, basliklar, u("Fiyat Liste Şablonu"));
    }
    if (!tamam)
        k::mesaj_kritikdur(u("Excel ile haberleşme hatası"));
}

void Tfiyatfrm::exceldenDoldur()
{
    QString onAyar;
    QStringList anahtarlar;
    const QStringList basliklar = kolonBasliklari(&onAyar, &anahtarlar);
    const int kolon = k::teklisecim(basliklar, int(onAyar.indexOf(u'1')));
    repaint();
    if (kolon < 0 || kolon >= anahtarlar.size())
        return;
    const QString dosya = dosyaSor(this, false, QString(), QString(), u("Microsoft Office Excel Dosyası|*.xlsx;*.xls"));
    if (dosya.isEmpty())
        return;
    repaint();
    const int yuvarlama = k::teklisecim({u(",0.00 Yuvarlama"), u(",0.000 Yuvarlama"), u(",0.0000 Yuvarlama")}, 0);
    repaint();
    if (yuvarlama < 0)
        return;
    int n = 0;
    QStringList reddedilenler;
    {
        Bekleme b;
        Yuruyus y(alan_);
        const QString& anahtar = anahtarlar.at(kolon);
        n = exceldenal ? exceldenal(dosya, &alan_.rx, QStringLiteral("STOKKOD"), anahtar, yuvarlama + 2, &reddedilenler)
                       : k::transfer_exceldenal_referansli(dosya, &alan_.rx, QStringLiteral("STOKKOD"), anahtar, true,
                                                           yuvarlama + 2, &reddedilenler);
    }
    if (n < 0) { // the file could not be read: nothing was filled
        k::mesaj_kritikdur(dosya + u(" dosyası okunamadı"));
        return;
    }
    logYaz(QString::number(n) + u(" Stok Kartı için Değerler Excel'den Dolduruldu"));
    for (const QString& satir : reddedilenler)
        logYaz(satir);
    logYaz(u("Tamamlandı"));
    durumGoster();
    k::mesaj_tamam(QString::number(n) + u(" Stok Kartı için Değerler Dolduruldu") + dbu::refusedRowsSummary(n, reddedilenler));
}

} // namespace fiyatyonetim
