#include "settings/ui/led_screen_parameter_edit_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/file_open_utility_prompts.h"
#include "settings/ui/setting_controls.h"

namespace settings::ui {

namespace {

TSettingEditFormOptions Options()
{
    TSettingEditFormOptions options;
    options.Section = QStringLiteral("TLedScreenParameterEditForm");
    options.TitleWord = QStringLiteral("LED Screen Parameter");
    options.ToolsMenuTag = 4;
    options.OffersSendToWeb = false;
    options.SendToSignMode = 1;
    options.PackageExtension = QStringLiteral(".ledconfigure");
    options.PackageFilter = QStringLiteral("LED Configure File (*.ledconfigure)|*.ledconfigure");
    return options;
}

}  // namespace

TLedScreenParameterEditForm::TLedScreenParameterEditForm(TLedScreenParameterManager &manager,
                                                         const TSettingPackageSenders &senders, QWidget *parent)
    : TKindEditForm(manager, senders, Options(), parent)
{
    resize(600, 360);
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    top->addWidget(Named(new QLabel("Device Type:", page), "lbl1"));
    cbbDevice_ = Named(new QComboBox(page), "cbb1");
    for (int code = 0; code < TLedScreenParameterFile::DeviceCount; ++code)
        cbbDevice_->addItem(TLedScreenParameterFile::DeviceName(code));
    top->addWidget(cbbDevice_);
    top->addStretch(1);
    auto *add = Named(new QPushButton("Add File...", page), "btnAdd");
    auto *remove = Named(new QPushButton("Remove File", page), "btnRemove");
    top->addWidget(add);
    top->addWidget(remove);
    layout->addLayout(top);
    lsvFiles_ = Named(new QTreeWidget(page), "lsv1");
    lsvFiles_->setHeaderLabels({"File Name"});
    lsvFiles_->setRootIsDecorated(false);
    lsvFiles_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvFiles_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(lsvFiles_, 1);
    setCentralWidget(page);

    connect(cbbDevice_, &QComboBox::currentIndexChanged, this, [this](int code) {
        if (!Updating())
            Document().SetDeviceType(code);
    });
    connect(add, &QPushButton::clicked, this, [this] { AddFile(); });
    connect(remove, &QPushButton::clicked, this, [this] { RemoveFile(); });
    AddTranslatedList(lsvFiles_);
    Start();
}

void TLedScreenParameterEditForm::LoadDocument()
{
    ShowCode(cbbDevice_, Document().DeviceType());
    lsvFiles_->clear();
    for (int i = 0; i < Document().GetFileCount(); ++i)
        lsvFiles_->addTopLevelItem(new QTreeWidgetItem(QStringList{Document().GetFile(i)}));
}

void TLedScreenParameterEditForm::AddFile()
{
    QString path;
    if (!core::FileOpenUtilityPrompts->ExecuteOpenDialog(QString(), QString(), path))
        return;
    Document().AddFile(path);
    lsvFiles_->addTopLevelItem(new QTreeWidgetItem(QStringList{path}));
}

void TLedScreenParameterEditForm::RemoveFile()
{
    QTreeWidgetItem *item = lsvFiles_->currentItem();
    if (!item || !item->isSelected())
        return;
    const int row = lsvFiles_->indexOfTopLevelItem(item);
    Document().DeleteFile(row);
    delete item;
}

}  // namespace settings::ui
