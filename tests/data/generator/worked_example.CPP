#include <Korvald.h>
 
 
forward
{
 int fw;
 
 modbeg("Test model", 6, none, (long)time(NULL), none, none, none,none, 2);
 ag("Gen",  1, 0, expo, 10, 0, 0, 2);
 network(dummy, dummy)
 {
  top(2): 
        queue("Queue1", none, 3);
             place;
 
  top(3): 
        if( t->ps>5 )
             {
              fw=4;
             }
            else
             {
              fw=5;
             }
             serv("Serv1", 1, none, norm, 5, 1, 0, fw);
             place;
 
  top(4): 
        term("Term1");
             place;
 
  top(5): 
        term("Term2");
             place;
 
  fault(123);
 }
 modend("korvald.rep", 1, 8, page);
 return 0;
}
