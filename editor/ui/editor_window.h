// The editor's window frmEdit: grid area, property panel, button column and open dialog over the model.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "editor/map_editor.h"
#include "editor/ui/grid_view.h"

namespace youlong::editor::ui {

class EditorWindow : public QWidget {
    Q_OBJECT
public:
    // Lays the window out for the model, which has run Form_Load.
    explicit EditorWindow(MapEditor& editor);

    // Brings every control up to date from the model's records.
    void sync();

protected:
    bool event(QEvent* event) override;

private:
    void centreOnScreen();
    QLineEdit* makeTextBox(Control box, QWidget* parent);
    QPushButton* makeButton(const QString& text, int position, void (MapEditor::*handler)());
    void buildPanel();
    void buildOpenDialog();
    void syncTextBox(QLineEdit* edit, const TextBox& box);
    void run(void (MapEditor::*handler)());

    MapEditor& editor_;
    GridView* grid_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* status_ = nullptr;  // what the last save did
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QPushButton* cmdRead_ = nullptr;
    QFrame* picture2_ = nullptr;
    QListWidget* file1_ = nullptr;
    int focusSerial_ = -1;
    bool centredInFrame_ = false;
};

}  // namespace youlong::editor::ui
