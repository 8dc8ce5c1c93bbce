// Tsunuculistesiayarfrm ("Sunucu Listesi"): the editor of the known servers of lbaglanti.velt,
// with its list rules in a plain class.
#pragma once

#include "loginfile/connection_file.h"
#include "lgn_form.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace lgn {

// The editor's list outside the window: append or replace an entry, one default at most.
class ServerListEdit {
public:
    explicit ServerListEdit(QList<KnownServer> servers) : servers_(std::move(servers)) {}
    const QList<KnownServer>& servers() const { return servers_; }

    // Empty when saved; otherwise the message to show. `replace` is the entry chosen with
    // "Düzelt" (-1 appends).
    QString save(const KnownServer& entry, int replace);
    bool remove(int index);
    // The entry for "Düzelt"/"Sil": nullptr on an empty list or without a current entry.
    const KnownServer* entry(int index) const;

    static const QString kNothingChosen; // "Giriş Seçilmedi ya da Liste Boş"

private:
    QList<KnownServer> servers_;
};

class Tsunuculistesiayarfrm : public LgnForm {
    Q_OBJECT
public:
    Tsunuculistesiayarfrm(ConnectionFile& file, const QString& filePath);

public slots:
    void btn_kaydetClick();
    void btn_duzeltClick();
    void btn_silClick();
    void btn_temizleClick();
    void btn_tamamClick();

protected:
    QString seamText() const override { return windowTitle(); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillGrid();

    ConnectionFile& file_;
    QString filePath_;
    ServerListEdit list_;
    int editing_ = -1;
    QTableWidget* grid_;
    QLineEdit* host_;
    QLineEdit* description_;
    QLineEdit* numbers_;
    QComboBox* isDefault_;
};

// Runs the editor; true when it was confirmed (the file and the lists were rewritten).
bool editServerList(ConnectionFile& file, const QString& filePath);

} // namespace lgn
