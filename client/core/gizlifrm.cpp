// The credits' verses and their typing.
#include "gizlifrm.h"

#include "yerel_dialog_sonuclari.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace core {
namespace {

// Our own text about the program, five verses of ten lines.
const char* const kMetin[Tgizlifrm::kKitaSayisi][Tgizlifrm::kSatirSayisi] = {
    {"Sabah açılır program,", "firma seçilir, yıl seçilir,", "kullanıcı girer parolasını,",
     "masaüstü yerine gelir.", "", "Cari kartlar sıra sıra,", "alıcı, satıcı, kasa, banka;",
     "her hareketin bir izi var,", "her izin bir toplamı.", ""},
    {"Stok kartı, barkod, depo,", "giriş fişi, çıkış fişi,", "sayım günü gelince", "eksik fazla yerini bulur.", "",
     "Reçete yazılır bir kere,", "üretim onu izler;", "bir ürün yapılırken", "hammadde sessizce düşer.", ""},
    {"Fatura kesilir, irsaliye yazılır,", "satırlar dizilir alt alta,", "iskonto, vergi, yuvarlama,",
     "toplam hep iki hanede.", "", "Fiyat listesi, kampanya,", "özel fiyat bir müşteriye;", "sipariş gelir, faturaya döner,",
     "hiçbir satır kaybolmaz.", ""},
    {"Çek vadesini bekler,", "senet gününü sayar,", "hatırlatmalar sabah söyler", "bugün ne ödenecek, ne alınacak.", "",
     "Tahsilat, tediye, virman,", "kasa akşam sayılır;", "borç ile alacak", "aynı defterde buluşur.", ""},
    {"Raporlar açılır bir tıkla,", "süzülür, gruplanır, yazdırılır;", "el terminali sahadan yazar,",
     "sunucu satır satır dinler.", "", "Ekranı kilitler giderken,", "notunu bırakır masaüstüne;",
     "ertesi sabah her şey", "bıraktığı yerde durur.", "Teşekkürler."},
};

} // namespace

Tgizlifrm::Tgizlifrm(QWidget* parent) : YerelDialog("gizlifrm", QString(), true, parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, QColor(0x3A, 0x8F, 0xD8));
    setPalette(p);
    auto* dikey = new QVBoxLayout(this);
    QFont f(QStringLiteral("Courier New"), 10);
    // The loop variable is a reference to the pointer, so each new label is stored in etiketler
    // itself.
    for (QLabel*& l : etiketler) {
        l = new QLabel(this);
        l->setFont(f);
        l->setMinimumWidth(360);
        // Mouse presses go to the child widget under the cursor, so the form watches its labels
        // and Panel1 through eventFilter.
        l->installEventFilter(this);
        dikey->addWidget(l);
    }
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(24);
    Panel1->installEventFilter(this);
    dikey->addWidget(Panel1);
    Timer1 = new QTimer(this);
    // Single shot, because every pause has a different length: tik must start the timer anew each
    // time, and not starting it is what ends the typing.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Tgizlifrm::tik);
    resize(400, 300);
}

int Tgizlifrm::goster()
{
    ekranOrtala(this, true, true);
    return calistir(yerel::gizli, QString());
}

int Tgizlifrm::sonrakiAralik(QRandomGenerator& rastgele)
{
    // bounded(150) excludes 150 itself, so the result lies between 25 and 174 ms.
    return 25 + int(rastgele.bounded(150));
}

QString Tgizlifrm::satirMetni(int kita, int satir)
{
    return QString::fromUtf8(kMetin[kita - 1][satir - 1]);
}

QString Tgizlifrm::etiketMetni(int satir) const { return etiketler[satir - 1]->text(); }
bool Tgizlifrm::yaziyor() const { return Timer1->isActive(); }

// The typing begins again from the first verse whenever the window is shown.
void Tgizlifrm::showEvent(QShowEvent* olay)
{
    YerelDialog::showEvent(olay);
    basla();
}

void Tgizlifrm::basla()
{
    kita_ = 1;
    satir_ = 1;
    sayac_ = 0;
    for (QLabel* l : etiketler)
        l->clear();
    metin_ = satirMetni(kita_, satir_);
    Timer1->start(kIlkAralik);
}

void Tgizlifrm::tik()
{
    // An empty line is passed over at once, as a line whose last character was just typed.
    if (sayac_ < metin_.size()) {
        ++sayac_;
        // sayac_ counts the characters typed, this one included, so the index is one less: the
        // first tick raises it to 1 and adds character 0.
        etiketler[satir_ - 1]->setText(etiketler[satir_ - 1]->text() + metin_.at(sayac_ - 1));
    }
    // This is a separate test and not an else, so the tick that types the last character also
    // prepares the next line. An empty line has size 0 and uses up one tick without typing.
    if (sayac_ >= metin_.size()) {
        sayac_ = 0;
        if (++satir_ > kSatirSayisi) {
            satir_ = 1;
            if (++kita_ > kKitaSayisi) {
                Timer1->stop();
                kita_ = kKitaSayisi;
                satir_ = kSatirSayisi;
                return;
            }
            // The labels are emptied only between verses, so finished lines stay visible while the
            // rest of their verse is typed.
            for (QLabel* l : etiketler)
                l->clear();
        }
        metin_ = satirMetni(kita_, satir_);
    }
    Timer1->start(sonrakiAralik(*QRandomGenerator::global()));
}

bool Tgizlifrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::MouseButtonPress) {
        // Ends the modal dialog with kTamam; returning true keeps the press from reaching the
        // label or panel.
        done(kTamam);
        return true;
    }
    return YerelDialog::eventFilter(nesne, olay);
}

} // namespace core
