<table class="roster">
<tr><th>#</th><th>[%TITLE]</th><th>POS</th><th>Team</th><th>Age</th><th>Born</th><th>Birthplace</th><th>Nat.</th><th>B</th><th>T</th><th>Height</th><th>Weight</th><th>Salary</th></tr>
