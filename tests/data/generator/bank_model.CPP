#include <Korvald.h>
 
 #include <math.h>
 // Прогон банка
 
forward
{
 int fw;
 int n=5;
 double sum;
 float rate;
 double big=1.5e3;
 
 modbeg("Банк", 17, 1000, (long)time(NULL), geo, 0.5, none,flow, 4);
 ag("Поток",  1, 0, expo, 10, 0, 0, 3);
 ag("Второй",  15, 1, unif, 2, 3, 0, 3);
  res("Касса", 3);
  res("Окно", 1);
 network(dummy, dummy)
 {
  top(3): 
       // вход в очередь
       t->q++;
        if( t->k==1 )
             {
               t->k=0;
              fw=4;
             }
            else
             if( t->k==2 )
             {
              fw=5;
             }
            else
             {
               t->k=3;
               t->z=1;
              fw=6;
             }
             queue("Очередь", prty, fw);
      clcode{
        t->q--;
      }
             place;
 
  top(4): 
        if( t->ps>5 )
             {
               t->ps=0;
              fw=7;
             }
            else
             {
              fw=8;
             }
             serv("Касса", 1, none, norm, 5, 1, 0, fw);
             place;
 
  top(5): 
        creat("Копия", 1, 2, 3, 8, 7);
             place;
 
  top(6): 
        delet("Отказ", 1, 5, 2, 1, 8);
             place;
 
  top(7): 
        term("Выход");
             place;
 
  top(8): 
        term("Конец");
             place;
 
  top(9): 
        pay("Оплата", a, b, c, d, 999, 8);
             place;
 
  top(10): 
        key("Ключ", 8);
             place;
 
  top(11): 
        rent("Аренда", r1, r2, r3, 999, 12);
             place;
 
  top(12): 
        manage("Менеджер", 8);
             place;
 
  top(13): 
        down("Простой", 999, 8);
             place;
 
  top(16): 
        direct("Прямо", 8);
             place;
 
  top(17): 
        attach("Связь", p1, p2, 8);
      clcode{
        a1();
        a2();
      }
             place;
 
  fault(123);
 }
 modend("bank.rep", 1, 60, none);
 return 0;
}
