// The sorted list of font names that text items may use
// (TConfigManager::GetFontNames of the global settings). A stored name the
// list lacks shows no entry and is kept: FontName gives it back unless the
// user chose an entry since.
#pragma once

#include <QComboBox>

namespace editors {

class TFontNameBox : public QComboBox {
    Q_OBJECT
public:
    explicit TFontNameBox(QWidget *parent = nullptr);

    void SetFontName(const QString &name);
    QString FontName() const;

private:
    QString stored_;
};

}  // namespace editors
