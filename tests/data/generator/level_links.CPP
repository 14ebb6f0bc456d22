#include <Korvald.h>
 
 
forward
{
 int fw;
 
 modbeg("Levels", 16, none, (long)time(NULL), none, none, none,none, 2);
 ag("Gen",  1, none, none, none, none, none, 2);
 network(dummy, dummy)
 {
  top(2): 
        queue("Q2", none, 5);
             place;
 
  top(4): 
        term("End");
             place;
 
  top(5): 
        if( t->a>1 )
             {
              fw=7;
             }
            else
             {
              fw=5;
             }
             serv("In", none, none, none, none, none, none, fw);
             place;
 
  top(6): 
        if( t->done )
             {
              fw=5;
             }
            else
             {
              fw=7;
             }
             key("Out", fw);
             place;
 
  top(7): 
        send("Post", none, none, none, 1);
             place;
 
  top(9): 
        manage("Only", 4);
             place;
 
  top(11): 
        direct("ToEmpty", 999);
             place;
 
  top(12): 
        if( t->e )
             {
              fw=999;
             }
            else
             {
              fw=4;
             }
             queue("Branchy", none, fw);
             place;
 
  top(13): 
        rent("Rent", none, none, none, 14, 4);
             place;
 
  top(14): 
        serv("Work", none, none, none, none, none, none, t->updown);
             place;
 
  top(15): 
        if( t->r )
             {
              fw=13;
             }
            else
             {
              fw=14;
             }
             send("Back", none, none, none, fw);
             place;
 
  top(16): 
        down("Down", 999, 4);
             place;
 
  top(17): 
        queue("Caller", none, 16);
             place;
 
  top(18): 
        attach("Inner", none, none, t->updown);
             place;
 
  fault(123);
 }
 modend("korvald.rep", 1, 8, page);
 return 0;
}
