// The program's main block.
#include "Forms.h"
#include "Unit1.h"

int main()
{
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
