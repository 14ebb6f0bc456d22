#include <Korvald.h>
 
 #include <math.h>
 
forward
{
 int fw;
 int n=5;
 double sum=0;
 
 modbeg("Банк", 10, 1000, (long)time(NULL), geo, 0.5, none,flow, 4);
 ag("Поток клиентов",  1, 0, expo, 10, 0, 0, 2);
  init();
 network(dummy, dummy)
 {
  top(2): 
       // перед очередью
        queue("Очередь", prty, 3);
             place;
 
  top(3): 
        if( t->ps>5 )
             {
               t->p[1]=1; // к выходу
              fw=5;
             }
            else
             {
               t->p[1]=2;
              fw=9;
             }
             serv("Кассир", 2, abs, norm, 5, 1, 0, fw);
      clcode{
        count++;
      }
             place;
 
  top(5): 
        term("Object 5");
             place;
 
  top(6): 
        term("Уход");
             place;
 
  top(9): 
        creat("Object 4", fam, 3, copy, 6, 5);
             place;
 
  fault(123);
 }
 modend("bank.rep", 1, 60, none);
 return 0;
}
