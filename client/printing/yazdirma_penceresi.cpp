// The shared frame of the print forms. The layout box runs its click when the user (or a
// scripted answer) changes it; the entries set it without the click, as each entry says.
#include "printing/yazdirma_penceresi.h"

#include "printing/duzen_secimi.h"

#include "bind_scm.h"
#include "data.h"
#include "data2.h"
#include "db_error.h"
#include "ustte_kalanlar.h"

#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace printing {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QToolButton* dugme(QWidget* ust, const char* ad, const char* metin, int sonuc)
{
    auto* b = new QToolButton(ust);
    b->setObjectName(QLatin1String(ad));
    b->setText(s(metin));
    b->setAutoRaise(true); // flat
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    b->setFocusPolicy(Qt::NoFocus);
    ui::setButtonResult(b, sonuc);
    return b;
}

} // namespace

YazdirmaPenceresi::YazdirmaPenceresi(const char* ad, const char* tur, QSize istemciAlani, core::Tdata& data,
                                     core::Tdata2& data2)
    : YerelDialog(ad, s("Matbu Evrak Yazdır"), false), data_(data), data2_(data2), tur_(tur),
      yazici_(std::make_unique<QPrinter>()), sayfalar_(std::make_unique<KayitliSayfaCiktilari>(QLatin1String(ad)))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // no border icons
    Label1 = new QLabel(s("Rapor Düzeni"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (int i = 1; i <= DuzenTablosu::kKutuOgeSayisi; ++i)
        ComboBox1->addItem(s("Rapor Düzeni ") + QString::number(i));
    auto* ust = new QHBoxLayout;
    ust->setContentsMargins(8, 8, 8, 4);
    ust->setSpacing(8);
    ust->addWidget(Label1);
    ust->addWidget(ComboBox1, 1);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* alt = new QHBoxLayout(panel);
    alt->setContentsMargins(2, 2, 2, 2);
    alt->setSpacing(2);
    duzelt_yazdir = dugme(panel, "duzelt_yazdir", "Yazdır [Enter]", kYazdir);
    SpeedButton1 = dugme(panel, "SpeedButton1", "Önizleme [Ctrl-Enter]", kOnizleme);
    SpeedButton2 = dugme(panel, "SpeedButton2", "Yazıcı Seç", kYaziciSec);
    kapat = dugme(panel, "kapat", "Kapat [Esc]", kKapat);
    for (QToolButton* b : {duzelt_yazdir, SpeedButton1, SpeedButton2, kapat})
        alt->addWidget(b);

    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    dikey->addLayout(ust);
    dikey->addWidget(panel, 1);
    setFixedSize(istemciAlani);
    ekranOrtala(this, true, true);

    connect(duzelt_yazdir, &QToolButton::clicked, this, &YazdirmaPenceresi::duzelt_yazdirClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &YazdirmaPenceresi::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &YazdirmaPenceresi::SpeedButton2Click);
    connect(kapat, &QToolButton::clicked, this, &YazdirmaPenceresi::kapatClick);
    connect(ComboBox1, &QComboBox::activated, this, &YazdirmaPenceresi::ComboBox1Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &YazdirmaPenceresi::ComboBox1Click);
}

YazdirmaPenceresi::~YazdirmaPenceresi() = default;

void YazdirmaPenceresi::done(int sonuc)
{
    YerelDialog::done(sonuc);
    data_.faturavarmiquery.close();
    data_.stokkartquery.close();
}

void YazdirmaPenceresi::duzelt_yazdirClick()
{
    dogrudanYazdirAyarla(true);
    yazdirVeyaOnizle();
}

void YazdirmaPenceresi::SpeedButton1Click()
{
    dogrudanYazdirAyarla(false);
    yazdirVeyaOnizle();
}

// The printer of this form: the text pages' raw queue on the dialog form, the Windows page's
// printer on the other; the choice stays with the form for the run.
void YazdirmaPenceresi::SpeedButton2Click()
{
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("yazicisec"), s("Yazıcı Seç"), yazici_->printerName(), {}},
                                             &cevap)) {
        if (!cevap.useDefault && cevap.result == QDialog::Accepted && !cevap.value.toString().isEmpty())
            yazici_->setPrinterName(cevap.value.toString());
        return;
    }
    if (!ui::canShowWindows())
        return;
    QPrintDialog d(yazici_.get(), this);
    d.exec();
}

void YazdirmaPenceresi::kapatClick() { done(kKapat); }

void YazdirmaPenceresi::ComboBox1Click() { DuzenSecimi(duzen).kutuTiklandi(ComboBox1->currentIndex()); }

void YazdirmaPenceresi::duzenAl()
{
    duzen.al(data_);
    kutuyuDoldur();
}

void YazdirmaPenceresi::kutuyuDoldur()
{
    const QSignalBlocker sessiz(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(duzen.kutuOgeleri());
}

void YazdirmaPenceresi::secimiAyarla(int konum)
{
    const QSignalBlocker sessiz(ComboBox1);
    ComboBox1->setCurrentIndex(konum >= 0 && konum < ComboBox1->count() ? konum : -1);
}

void YazdirmaPenceresi::faturaAc(qint64 faturaId)
{
    try {
        data2_.faturaAc(faturaId);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message()); // read as no row: group 0, the page gets the ID as it is
    }
}

int YazdirmaPenceresi::evrakGrubuBul(qint64 faturaId)
{
    faturaAc(faturaId);
    const int islemTipi = data2_.fatura.eof() ? 0 : int(data2_.fatura.integer(QStringLiteral("ISLEMTIPI")));
    return DuzenSecimi::evrakGrubu(islemTipi);
}

// The form belongs to the main window: the slip windows, which stay on top, are lowered while it
// shows, so it does not open behind the slip window that asked for it.
int YazdirmaPenceresi::goster()
{
    const core::UstteKalanlariIndir indir(this);
    return calistir(tur_, windowTitle());
}

bool YazdirmaPenceresi::duzenKayitliMi()
{
    if (duzen.kayitVar())
        return true;
    scm_mesaj_kritikdur(s("Tanımlı bir rapor düzeni yok, hiçbir şey yazdırılmadı. Rapor düzenlerini \"Fatura Dizaynı\" "
                          "penceresinde tasarlayın."));
    return false;
}

bool YazdirmaPenceresi::duzenTasarlanmisMi()
{
    if (!duzenKayitliMi())
        return false;
    if (duzen.tasarlanmis())
        return true;
    scm_mesaj_kritikdur(s("Seçilen rapor düzeninde yerleştirilmiş bir alan yok, hiçbir şey yazdırılmadı. Rapor düzenini "
                          "\"Fatura Dizaynı\" penceresinde tasarlayın."));
    return false;
}

// Esc closes; Enter with Ctrl alone previews; any other Enter prints.
bool YazdirmaPenceresi::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Escape) {
        kapatClick();
        return true;
    }
    if (!enterMi(olay))
        return false;
    const Qt::KeyboardModifiers m = olay->modifiers() & ~Qt::KeypadModifier;
    if (m == Qt::ControlModifier)
        SpeedButton1Click();
    else
        duzelt_yazdirClick();
    return true;
}

} // namespace printing
