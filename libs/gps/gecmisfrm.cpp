// The activity log window follows the log as it grows and holds no more lines than the log keeps.
#include "gecmisfrm.h"

#include "activity_log.h"
#include "library_state.h"

#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace gps {

Tgecmisfrm::Tgecmisfrm(QWidget* ebeveyn)
    : QWidget(ebeveyn, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , lb_gecmis(new QListWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("İşlem Geçmişi"));
    setWindowOpacity(220 / 255.0);
    resize(420, 300);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(2, 2, 2, 2);
    y->addWidget(lb_gecmis);
    lb_gecmis->setUniformItemSizes(true);  // one-line items: thousands of them lay out at once
    lb_gecmis->addItems(islemGecmisi().satirlar());
    lb_gecmis->setCurrentRow(lb_gecmis->count() - 1);
    connect(&islemGecmisi(), &IslemGecmisi::eklendi, this, &Tgecmisfrm::satirEkle);
}

void Tgecmisfrm::satirEkle(const QString& satir)
{
    lb_gecmis->addItem(satir);
    while (lb_gecmis->count() > IslemGecmisi::kEnFazlaSatir)
        delete lb_gecmis->takeItem(0);
    lb_gecmis->setCurrentRow(lb_gecmis->count() - 1);
}

Tgecmisfrm* islemGecmisiniGoster()
{
    static QPointer<Tgecmisfrm> acik;
    if (!acik)
        acik = new Tgecmisfrm(kutuphane().uygulamaPenceresi.data());
    acik->show();
    acik->raise();
    return acik;
}

} // namespace gps
