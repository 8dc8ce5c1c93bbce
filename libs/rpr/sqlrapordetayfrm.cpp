// The option detail window: a grid of the option's columns over its own query.
#include "sqlrapordetayfrm.h"

#include "kolon_bicimi.h"
#include "rapor_gorunumu.h"
#include "rpr/rapor_diyaloglari.h"
#include "scm_baglari.h"
#include "secenek_kurallari.h"
#include "tanim_okuyucu.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/dialog_seam.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

namespace rpr {

// Shows the rows an option's query returns for the report's current row. secenekDetayi drives it:
// it puts the key value into the SQL, sets the column slots, then opens the query, and hands the
// window to the caller only if that worked. The slots must be set before the query is opened,
// since sorguyuAc turns them into grid columns. The model reads the window's own ADOQuery1, so the
// data lives as long as the window. goster then shows it or reports its rows to the dialog seam.
Tsqlrapordetayfrm::Tsqlrapordetayfrm(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("Tsqlrapordetayfrm"));
    raporGorunumu(this);
    DBGrid1 = new grid::GridView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setFont(raporYazisi(8, false));
    DBGrid1->horizontalHeader()->setFont(raporYazisi());
    model_ = new grid::GridModel(this);
    model_->setBaseFont(raporYazisi(8, false));
    DBGrid1->setGridModel(model_);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(4, 4, 4, 4);
    yerlesim->addWidget(DBGrid1);
}

void Tsqlrapordetayfrm::kolonlariKur(const QStringList& alanTanimlari, int dikey)
{
    // Two column lines of widths 100 and 150 give 32 + 101 + 151 = 284.
    int genislik = 32;
    for (int i = 0; i < kKolonSayisi; ++i) {
        // Each slot starts from defaults, so nothing of an earlier call remains in slots beyond
        // the given lines. Column lines past kKolonSayisi are not read.
        slotlar[i] = KolonTanimi{};
        slotlar[i].gorunur = false;
        if (i < alanTanimlari.size()) {
            alanTanimUygula(alanTanimlari[i], slotlar[i]);
            slotlar[i].gorunur = true;
            genislik += slotlar[i].genislik + 1;
        }
    }
    const QRect ekran = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    // The size is set first because the centring below reads width() and height(). A dikey of zero
    // or less gives a height of 300.
    resize(genislik, dikey > 0 ? dikey : 300);
    move((ekran.width() - width()) / 2, (ekran.height() - height()) / 2);
}

bool Tsqlrapordetayfrm::sorguyuAc(db::Connection* baglanti, const QStringList& sql, QString* hata)
{
    db::Dataset sonuc;
    if (!baglanti || !baglanti->isOpen()) {
        *hata = QStringLiteral("Veritabanı bağlantısı yok");
        return false;
    }
    if (!baglanti->query(sql.join(QLatin1Char('\n')), sonuc)) {
        *hata = baglanti->lastError();
        return false;
    }
    sonuc.convertStoredDateTextColumns();
    // The result replaces ADOQuery1 only after the query succeeded; the failure paths above leave
    // the earlier rows in place.
    ADOQuery1 = std::move(sonuc);
    QList<grid::ColumnDef> kolonlar;
    for (const KolonTanimi& k : slotlar) {
        grid::ColumnDef c;
        c.field = k.alan;
        c.caption = k.baslik;
        c.width = k.genislik;
        c.bold = k.kalin;
        c.visible = k.gorunur;
        if (k.renk != kBeyaz)
            c.background = renkRengi(k.renk);
        // The number test looks at the loaded data, which is why the columns are built after the
        // query and not in kolonlariKur.
        if (k.gorunur && !k.bicim.isEmpty() && sayisalAlan(ADOQuery1, k.alan))
            bicimUygula(k.bicim, c);
        kolonlar << c;
    }
    model_->setColumns(kolonlar);
    model_->setDataset(&ADOQuery1);
    DBGrid1->applyColumns();
    return true;
}

void Tsqlrapordetayfrm::goster()
{
    // One text line per row, visible slots only: the cells 7 and Ali become "7|Ali". The row goes
    // through sourceRow because displayText is given the source row, not the shown position.
    QStringList satirlar;
    for (int r = 0; r < model_->rowCount(); ++r) {
        QStringList hucreler;
        for (int c = 0; c < kKolonSayisi; ++c) {
            if (slotlar[c].gorunur)
                hucreler << model_->displayText(model_->sourceRow(r), c);
        }
        satirlar << hucreler.join(QLatin1Char('|'));
    }
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QLatin1String(tur::detay), windowTitle(), {}, satirlar}, &cevap))
        return;
    exec();
}

std::unique_ptr<Tsqlrapordetayfrm> secenekDetayi(QWidget* sahip, db::Connection* baglanti, const Secenek& s,
                                                 const GecerliSatir& satir, const db::Dialect& lehce, QString* hata)
{
    auto pencere = std::make_unique<Tsqlrapordetayfrm>(sahip);
    // Without a current row the key is an empty text; deger is not called, as it may be unset then
    // and calling an empty std::function throws.
    const QVariant anahtar = satir.var ? satir.deger(s.referans) : QVariant(QString());
    const QStringList sql = referansYaz(doluSatirlar(s.sorgu.sql), anahtar, s.referansTip, lehce);
    pencere->setWindowTitle(s.aciklama);
    pencere->kolonlariKur(s.alanTanimlari, s.dikey);
    scm_bekleme_goster();
    const bool acildi = pencere->sorguyuAc(baglanti, sql, hata);
    // Closed before the result is tested, so the wait notice goes away on failure as well.
    scm_bekleme_kapat();
    // Returning null also destroys the window through its unique_ptr; the reason is left in hata.
    if (!acildi)
        return nullptr;
    return pencere;
}

} // namespace rpr
