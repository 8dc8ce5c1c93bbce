/*
 * Shows a small modal notice: a bold headline, one bulleted label per hint and a single button
 * that ends the dialog with kTamam. The two static text functions feed both the labels and the
 * report to the dialog seam, so a text changed there changes in both places. The constructor
 * builds and sizes the whole window; goster() then only centres it and starts the modal run.
 */
#include "veritabanihatasifrm.h"

#include "yerel_dialog_sonuclari.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

QString Tveritabanihatasifrm::baslik() { return QStringLiteral("Veritabanına Erişilemiyor.."); }

QStringList Tveritabanihatasifrm::ipuclari()
{
    return {QStringLiteral("SQL Server hizmetinin çalıştığından emin olun."),
            QStringLiteral("Programın yolunun ve sunucu ayarlarının doğru olduğunu denetleyin."),
            QStringLiteral("Sunucu giriş parolasının doğru olduğunu denetleyin."),
            QStringLiteral("Yerel ağda sunucunun açık ve erişilebilir olduğunu denetleyin."),
            QStringLiteral("Yerel ağda kullanıcının sunucuda oturum açmış olduğunu denetleyin."),
            QStringLiteral("İnternet üzerinden bağlanıyorsanız sunucunun IP numarasının doğru girildiğini denetleyin."),
            QStringLiteral("İnternet üzerinden bağlanıyorsanız modemin port yönlendirmesinin doğru olduğunu denetleyin.")};
}

Tveritabanihatasifrm::Tveritabanihatasifrm(QWidget* parent)
    : YerelDialog("veritabanihatasifrm", QStringLiteral("Veritabanına Ulaşılamıyor"), false, parent)
{
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QLabel(baslik(), this);
    QFont f = ust->font();
    f.setPointSize(12);
    f.setBold(true);
    ust->setFont(f);
    dikey->addWidget(ust);
    for (const QString& ipucu : ipuclari())
        dikey->addWidget(new QLabel(QStringLiteral("• ") + ipucu, this));
    dikey->addSpacing(8);
    tamamButon = new QPushButton(QStringLiteral("Tamam"), this);
    tamamButon->setFixedWidth(90);
    dikey->addWidget(tamamButon, 0, Qt::AlignRight);
    connect(tamamButon, &QPushButton::clicked, this, [this] { done(kTamam); });
    // The size is fixed last, when the layout knows the longest hint; taken earlier, sizeHint()
    // would miss the widgets added after it.
    setFixedSize(sizeHint());
}

int Tveritabanihatasifrm::goster()
{
    ekranOrtala(this, true, true);
    // The headline goes as the text and the hints as the details; calistir() adds the window title
    // itself.
    return calistir(yerel::veritabanihatasi, baslik(), ipuclari());
}

} // namespace core
