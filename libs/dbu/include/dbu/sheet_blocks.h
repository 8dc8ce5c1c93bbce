// A sheet of blocks for the spreadsheet export VELT_DBU_transfer_excelbloklari: a title and
// header lines, a caption row with column widths, blocks of rows (plain or bold) and a totals
// row. Plain data that the caller fills and owns; the export only reads it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct VELT_DBU_SheetBlock {
    QList<QVariantList> rows;  // one value per column
    QList<bool> numeric;       // per column: written as a number when it reads as one
    QStringList numberFormats; // per column: a number's sheet format code ("#,##0.00"); empty: general
    bool bold = false;
};

struct VELT_DBU_SheetBlocks {
    // With a title: row 1 holds it (Arial Narrow 16 bold, 20 points high), the header lines
    // follow (Arial 8); without one the captions start in row 1.
    QString title;
    bool withTitle = true;
    QStringList headerLines;
    QStringList captions;      // Arial 8 bold underlined
    QList<int> widthPixels;    // grid widths: pixels / 8 within 6..40
    QList<VELT_DBU_SheetBlock> blocks;
    bool hasTotals = false;
    QVariantList totals;       // a null value leaves its cell empty; bold underlined numbers
    QStringList totalFormats;  // per column: the totals' sheet number formats, as numberFormats
    QString fileTitle;         // the file's base name (path characters dropped)
};

