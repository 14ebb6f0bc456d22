#include <Korvald.h>
 
 
forward
{
 int fw;
 
 modbeg("nonamed", 1, none, (long)time(NULL), none, none, none,none, 2);
 network(dummy, dummy)
 {
  fault(123);
 }
 modend("korvald.rep", 1, 8, page);
 return 0;
}
