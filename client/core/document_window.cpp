// The document window base: header binding, lines grid and totals, the save with its lock,
// rights and date checks, the lock button and the opener's settings.
#include "document_window.h"

#include "bind_scm.h"
#include "client_context.h"
#include "formliste.h"
#include "sayi_kutusu.h"
#include "u_yetki.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

// Runs a document's life in a window: the writer holds header and lines, and the window mirrors
// them in bound widgets, a grid and a totals label. Loading, clearing and saving go through the
// writer and then refill the widgets from it. The grid model only borrows the writer's line
// dataset, so it is detached before the writer or a line edit changes the rows and attached again
// afterwards. The lock is held twice, as stored and as shown, and the shown state reaches the
// record only with a save.
DocumentWindow::DocumentWindow(const EvrakAyarlari& ayarlar, std::unique_ptr<DocumentWriter> yazici, QWidget* parent)
    : RecordWindow(parent), ayarlar_(ayarlar), yazici_(std::move(yazici))
{
    if (ayarlar_.logTuru > 0)
        yazici_->setLogTuru(ayarlar_.logTuru);
    auto* kok = new QVBoxLayout(this);
    govde_ = new QVBoxLayout;
    // With a grid the header keeps its natural height and the grid takes the free space; without
    // one the header layout gets the stretch instead.
    kok->addLayout(govde_, ayarlar_.kalemGridi ? 0 : 1);
    if (ayarlar_.kalemGridi) {
        model_ = new grid::GridModel(this);
        model_->setDataset(&yazici_->kalemler());
        grid_ = new grid::GridView(this);
        grid_->setObjectName(QStringLiteral("DBGrid2"));
        grid_->setGridModel(model_);
        kok->addWidget(grid_, 1);
    }
    if (ayarlar_.toplamSatiri) {
        toplamEtiketi_ = new QLabel(this);
        toplamEtiketi_->setObjectName(QStringLiteral("toplamlar"));
        toplamEtiketi_->setAlignment(Qt::AlignRight);
        kok->addWidget(toplamEtiketi_);
    }
    // While the grid is hidden (a slip not opened yet) the free space gathers here, so the
    // header fields stay at the top and the buttons at the bottom; the grid takes it otherwise.
    kok->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    dugmeler_ = new QHBoxLayout;
    const auto eylemKur = [this](EvrakEylemi e, const QString& metin, auto is) {
        auto* a = new QAction(metin, this);
        connect(a, &QAction::triggered, this, is);
        eylemler_[int(e)] = a;
        return a;
    };
    eylemKur(EvrakEylemi::Kaydet, ayarlar_.kaydetMetni, [this] { kaydetTusu(); });
    eylemKur(EvrakEylemi::YeniEvrak, ayarlar_.yeniMetni, [this] { yeniTusu(); });
    eylemKur(EvrakEylemi::Kilit, QStringLiteral("Kilit"), [this] { kilitTusu(); })->setVisible(!ayarlar_.kilitKolonu.isEmpty());
    eylemKur(EvrakEylemi::Kapat, ayarlar_.kapatMetni, [this] { close(); });
    for (EvrakEylemi e : {EvrakEylemi::Kaydet, EvrakEylemi::YeniEvrak, EvrakEylemi::Kilit})
        eylemDugmesi(eylem(e));
    // The first three buttons took positions 0 to 2, so the stretch lands at 3 and the counter
    // must skip to 4 for Kapat. Setting it back to 3 makes a later button push the stretch and
    // Kapat to the right.
    dugmeler_->addStretch(1);
    ++dugmeSirasi_; // Kapat after the stretch
    eylemDugmesi(eylem(EvrakEylemi::Kapat));
    dugmeSirasi_ = 3; // later buttons go before the stretch
    kok->addLayout(dugmeler_);
    resize(760, 520);
    baslikAyarla();
}

void DocumentWindow::altSatirEkle(QWidget* satir)
{
    auto* kok = static_cast<QVBoxLayout*>(layout());
    // The index is looked up on each call, so a second row lands below the first, directly above
    // the button bar.
    kok->insertWidget(kok->indexOf(dugmeler_), satir);
}

DocumentWindow::~DocumentWindow()
{
    // The model is a child object and outlives the members: yazici_ and its dataset are destroyed
    // before QObject deletes the children. Detaching here keeps the model from holding a dangling
    // pointer.
    if (model_)
        model_->setDataset(nullptr);
}

QAction* DocumentWindow::eylem(EvrakEylemi e) const { return eylemler_[int(e)]; }

QPushButton* DocumentWindow::eylemDugmesi(QAction* e)
{
    auto* b = new QPushButton(e->text(), this);
    b->setFocusPolicy(Qt::NoFocus); // the fields keep the focus
    const auto izle = [b, e] {
        b->setText(e->text());
        b->setEnabled(e->isEnabled());
        b->setVisible(e->isVisible());
    };
    // QAction::changed reports later changes only, so the first state is copied by hand.
    izle();
    connect(e, &QAction::changed, b, izle);
    connect(b, &QPushButton::clicked, e, &QAction::trigger);
    dugmeler_->insertWidget(dugmeSirasi_++, b);
    return b;
}

void DocumentWindow::setEvrakKodu(const QString& kod, const QString& yetkiKodu)
{
    kod_ = kod;
    // When both codes are empty, yetkiKodu_ stays empty and kaydet skips the transaction right.
    yetkiKodu_ = yetkiKodu.isEmpty() ? kod : yetkiKodu;
}

db::Dataset& DocumentWindow::kalemler() { return yazici_->kalemler(); }

void DocumentWindow::setKalemSutunlari(const QList<grid::ColumnDef>& sutunlar)
{
    if (!model_)
        return;
    model_->setColumns(sutunlar);
    grid_->applyColumns();
}

QString DocumentWindow::baslikMetni() const
{
    if (yazici_->yeni())
        return QStringLiteral("Yeni ") + ayarlar_.baslik;
    const QString no = ayarlar_.noKolonu.isEmpty() ? QString::number(yazici_->id())
                                                   : yazici_->baslik().value(ayarlar_.noKolonu.toUpper()).toString();
    return ayarlar_.baslik + QStringLiteral(" [") + no + u']';
}

void DocumentWindow::baslikAyarla()
{
    setWindowTitle(baslikMetni());
    kilitGoster();
    if (ClientContext* c = ClientContext::current(); c && c->formListe)
        c->formListe->yenile();
}

void DocumentWindow::kilitGoster()
{
    eylem(EvrakEylemi::Kilit)->setText(kilitliGorunum_ ? QStringLiteral("Kilitli") : QStringLiteral("Kilitsiz"));
}

// After a load, a clear or a save: widgets, lines, totals, lock and caption from the writer.
void DocumentWindow::yaziciyiDoldur()
{
    baglar().doldur(yazici_->baslik());
    const bool kilit = !ayarlar_.kilitKolonu.isEmpty() &&
                       db::Dataset::toBoolean(yazici_->baslik().value(ayarlar_.kilitKolonu.toUpper()));
    // Both flags start equal, so kilitli() holds for a stored lock until the user switches the
    // view open.
    kilitliKayit_ = kilitliGorunum_ = kilit;
    if (model_)
        model_->setDataset(&yazici_->kalemler());
    toplamlariHesapla();
    evrakYuklendi();
    // Cleared after the widgets are filled and the hook has run, so a change mark set by either
    // does not survive the load.
    setDegisiklikVar(false);
    baslikAyarla();
}

void DocumentWindow::yeniEvrakAc()
{
    yeniEvrak();
    goster();
}

bool DocumentWindow::evrakAc(qint64 id)
{
    if (!yazici_->yukle(id)) {
        scm_mesaj_kritikdur(yazici_->hata().isEmpty() ? QStringLiteral("Evrak bulunamadı!") : yazici_->hata());
        // The window disposes of itself once control is back in the event loop; after false the
        // caller must not keep the pointer.
        deleteLater();
        return false;
    }
    yaziciyiDoldur();
    goster();
    return true;
}

bool DocumentWindow::evrakYukle(qint64 id)
{
    // The load may replace the rows, so the grid lets go of them first. A failed load attaches
    // them again here, a successful one does it in yaziciyiDoldur.
    if (model_)
        model_->setDataset(nullptr);
    if (!yazici_->yukle(id)) {
        if (model_)
            model_->setDataset(&yazici_->kalemler());
        scm_mesaj_kritikdur(yazici_->hata().isEmpty() ? QStringLiteral("Evrak bulunamadı!") : yazici_->hata());
        return false;
    }
    yaziciyiDoldur();
    return true;
}

void DocumentWindow::yeniEvrak()
{
    if (model_)
        model_->setDataset(nullptr);
    yazici_->temizle();
    yaziciyiDoldur();
}

void DocumentWindow::yeniTusu()
{
    if (degisiklikOnayi())
        yeniEvrak();
}

void DocumentWindow::kalemEkle(const QVariantMap& degerler)
{
    db::Dataset& k = yazici_->kalemler();
    if (model_)
        model_->setDataset(nullptr);
    k.append();
    // setValue names no row, it writes to the current record, so the cursor has to stand on the
    // new line first.
    k.last();
    for (auto it = degerler.begin(); it != degerler.end(); ++it)
        k.setValue(it.key(), it.value());
    if (model_)
        model_->setDataset(&k);
    kalemlerDegisti();
}

void DocumentWindow::kalemSil(int satir)
{
    db::Dataset& k = yazici_->kalemler();
    // A row number that does not exist leaves lines, totals and change mark untouched.
    if (!k.moveTo(satir))
        return;
    if (model_)
        model_->setDataset(nullptr);
    k.deleteRow();
    if (model_)
        model_->setDataset(&k);
    kalemlerDegisti();
}

void DocumentWindow::kalemlerDegisti()
{
    toplamlariHesapla();
    degisti();
    if (grid_)
        grid_->viewport()->update();
}

void DocumentWindow::toplamlariHesapla()
{
    toplamlar_ = yazici_->toplamlar();
    if (toplamEtiketi_)
        toplamEtiketi_->setText(QStringLiteral("Ara Toplam: %1   KDV: %2   Genel Toplam: %3")
                                .arg(FieldBindings::tutarMetni(toplamlar_.net), FieldBindings::tutarMetni(toplamlar_.kdv),
                                     FieldBindings::tutarMetni(toplamlar_.toplam)));
    toplamlarDegisti();
}

bool DocumentWindow::kilitDegistir()
{
    // The right asked for follows the stored lock, not the shown one: on a stored locked document,
    // switching open and back again both need the unlocking right.
    if (!(kilitliKayit_ ? yetki_harkilitacma(yetkiKodu_) : yetki_harkilitleme(yetkiKodu_)))
        return false;
    kilitliGorunum_ = !kilitliGorunum_;
    const QString bildiri = kilitliGorunum_ ? ayarlar_.kilitlendiMetni : ayarlar_.kilidiAcildiMetni;
    if (!bildiri.isEmpty())
        scm_mesaj2_tamam(bildiri, 2, this);
    kilitGoster();
    return true;
}

QList<QDateTime> DocumentWindow::kayitTarihleri(bool kayitli, const QDate& kayitliTarih, const QDate& tarih)
{
    // Stored on 5 March and moved to 7 April gives both dates; an unchanged date gives one, and a
    // new document only the field's.
    QList<QDateTime> tarihler{QDateTime(kayitli ? kayitliTarih : tarih, QTime(0, 0))};
    if (kayitli && tarih != kayitliTarih)
        tarihler << QDateTime(tarih, QTime(0, 0));
    return tarihler;
}

bool DocumentWindow::kaydet()
{
    // The buttons take no focus, so a number may still be in the middle of typing when the save
    // starts; it is settled before anything else is looked at.
    if (!odaktakiSayiGirisiniAl())
        return false;
    if (kilitli()) {
        scm_mesaj_kritikdur(ayarlar_.kilitMetni);
        return false;
    }
    // Remembered before the write, because the kaydedildi hook needs to know what the document was
    // when the save began.
    const bool yeniKayit = yazici_->yeni();
    if (!yetkiKodu_.isEmpty() && !(yeniKayit ? yetki_harkaydetme(yetkiKodu_) : yetki_harduzeltme(yetkiKodu_)))
        return false;
    // Runs before the widgets are read into the header, so an override of sureliTarihler still
    // finds the header's earlier values there and has to take the new date from its field.
    for (const QDateTime& tarih : sureliTarihler())
        if (!yetki_surelikontrol(tarih))
            return false;
    // The checks see what the widgets hold now.
    baglar().oku(yazici_->baslik());
    for (const KartAlani& a : baglar().alanlar())
        yazici_->baslikAlaniEkle(a.kolon, a.tur);
    if (!ayarlar_.kilitKolonu.isEmpty()) {
        yazici_->baslikAlaniEkle(ayarlar_.kilitKolonu, AlanTuru::Mantik);
        yazici_->baslik().insert(ayarlar_.kilitKolonu.toUpper(), kilitliGorunum_ ? 1 : 0);
    }
    // Comes before evrakKontrol so that the checks also see the values this hook fills in.
    yaziciyaAktar();
    if (!evrakKontrol())
        return false;
    if (model_)
        model_->setDataset(nullptr);
    const bool yazildi = yazici_->kaydet();
    // Attached again on success and failure alike, before a message appears, so the grid shows the
    // lines behind it.
    if (model_)
        model_->setDataset(&yazici_->kalemler());
    if (!yazildi) {
        scm_mesaj_kritikdur(yazici_->hata());
        return false;
    }
    // The document as read back.
    baglar().doldur(yazici_->baslik());
    toplamlariHesapla();
    setDegisiklikVar(false);
    // From here the shown lock is the stored one: a document saved as locked refuses the next save
    // until it is switched open.
    kilitliKayit_ = kilitliGorunum_;
    baslikAyarla();
    kaydedildi(yeniKayit);
    if (yenile_)
        yenile_();
    const QString bildirim = kayitBildirimi();
    if (!bildirim.isEmpty())
        scm_mesaj2_tamam(bildirim, 2, this);
    // Closing comes last, since the notice uses this window as its parent; the change mark is
    // already cleared by then.
    if (kaydedinceKapat_)
        close();
    return true;
}

bool DocumentWindow::evrakSil()
{
    // Only the stored document is deleted; the window stays open with its contents, and what
    // follows is up to the caller.
    if (yazici_->sil())
        return true;
    scm_mesaj_kritikdur(yazici_->hata());
    return false;
}

} // namespace core
