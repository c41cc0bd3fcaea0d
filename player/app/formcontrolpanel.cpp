#include "formcontrolpanel.h"

#include "ui_formcontrolpanel.h"

FormControlPanel::FormControlPanel(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_pUi(std::make_unique<Ui::FormControlPanel>())
{
    m_pUi->setupUi(this);
}

FormControlPanel::~FormControlPanel() = default;

void FormControlPanel::retranslate() { m_pUi->retranslateUi(this); }
