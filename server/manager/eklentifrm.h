// The list window Teklentifrm "Sunucu Uygulamaları": one row per server extension of a fresh
// scan, each with its "Çalıştır" button. A new window per opening, freed when closed.
#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace manager {

class Teklentifrm : public QWidget {
    Q_OBJECT
public:
    explicit Teklentifrm(QWidget* parent = nullptr);
    // Builds the rows from the host's entry list.
    void listeyiKur();

    QLabel* emptyText = nullptr;
    QList<QPushButton*> runButtons; // in entry order
    QList<QLabel*> nameLabels, fileLabels, descriptionLabels;

private:
    // Runs the row's own file: the entry list may have been rebuilt since the window was filled.
    void calistirClick(const QString& fileName);
    QWidget* content_ = nullptr;
};

// Scans, fills a new list window and shows it without blocking (page 9 of the administration).
Teklentifrm* eklenti_ac();

} // namespace manager
