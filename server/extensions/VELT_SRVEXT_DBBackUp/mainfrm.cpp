// The backup is written and checked on the same side: it runs here, so the file it reports is
// the file this computer sees. It runs with its own time-out, not the library export's 30 s.
#include "mainfrm.h"

#include "backup.h"

#include "frame/eklenti_baslat.h"
#include "frame/kutuphaneler.h"
#include "ui/dialog_seam.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

namespace dbbackup {

Tmainfrm::Tmainfrm(QWidget* owner) : Tfirmafrm(QStringLiteral("Veritabanı Yedekleme"), {}, {}, owner)
{
    btn_yedekle = addButton(QStringLiteral("Şimdi Yedekle"), "btn_yedekle");
    connect(btn_yedekle, &QPushButton::clicked, this, &Tmainfrm::btn_yedekleClick);
    PopupMenu1->addAction(QStringLiteral("Yedekle")); // no action of its own
}

QString Tmainfrm::onerilenDosya() const
{
    const int row = seciliSatir();
    const QString name = firmalar.valueAt(row, firmalar.fieldIndex(QStringLiteral("FIRMAISIM"))).toString();
    const QString year = firmalar.valueAt(row, firmalar.fieldIndex(QStringLiteral("CALISMAYILI"))).toString();
    // A "/" in the firm's name would make the file name a path into a folder that is not there.
    return QStringLiteral("VELTYedek-") + QString(name).replace(u'/', u'-') + u'-' + year + QStringLiteral(".bck");
}

QString yedekKlasoru()
{
    const QString folder = QDir::home().filePath(QStringLiteral("VELTTicari/VELTYedek"));
    QDir().mkpath(folder);
    return folder;
}

QString dosyaKaydet(const QString& proposed, QWidget* owner)
{
    const QString caption = QStringLiteral("VELTTicari Yedekleme Modülü");
    ui::DialogAnswer answer;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("dosyakaydet"), caption, proposed, {}}, &answer))
        return answer.result == 0 ? QString() : answer.value.toString();
    QFileDialog dialog(owner, caption, QDir(yedekKlasoru()).filePath(proposed),
                       QStringLiteral("SQLServer Yedek Dosyası (*.bck)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("bck"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void Tmainfrm::btn_yedekleClick()
{
    const int row = seciliSatir();
    if (row < 0 || !firmalar.moveTo(row))
        return;
    const QString file = dosyaKaydet(onerilenDosya(), this);
    if (file.isEmpty())
        return;
    repaint();
    srvframe::bekleme_goster2(QStringLiteral("Yedekleniyor"));
    const auto text = [this](const char* field) { return firmalar.text(QLatin1String(field)); };
    const QString database = text("DBNAME");
    const QString connection = srvframe::baglantimetniolustur(text("DBSERVER"), text("DBUSER"), text("DBPASS"), database);
    QString error;
    if (!dbu::sql_yedekal(connection, database, file, &error, zamanAsimi)) {
        srvframe::bekleme_kapat();
        srvframe::mesaj_kritikdur(QStringLiteral("Veritabanı Hatası, Yedek Alınamadı.(ERR:") + error + u')');
        return;
    }
    srvframe::bekleme_kapat();
    if (QFileInfo::exists(file))
        srvframe::mesaj_tamam(QStringLiteral("Yedekleme Tamamlandı"));
    else
        srvframe::mesaj_kritikdur(QStringLiteral("Diske Yazma Hatası! Yedek Dosyası Oluşturulamadı"));
}

void eklenti_calistir()
{
    srvframe::eklenti_baslat([](QWidget* owner) { return new Tmainfrm(owner); });
}

} // namespace dbbackup
