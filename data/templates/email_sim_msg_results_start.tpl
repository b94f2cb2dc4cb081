Games: 
